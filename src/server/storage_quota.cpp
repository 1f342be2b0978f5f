/*
 * Writes one entry for an owner after checking its key and, if the entry would grow, the owner's
 * quota and the disk's room. The table passed in supplies the SQL, so the same checks serve
 * different kinds of entry.
 */
#include "server/storage_quota.h"

#include <fmt/core.h>

#include <string>

#include "server/refusal.h"

namespace server {

namespace {

/// What an owner holds besides the entry about to be written.
struct Use {
    std::int64_t entries = 0;
    std::int64_t bytes = 0;
};

void CheckKey(std::string_view key) {
    if (key.empty() || key.size() > StorageQuota::MaxKeyBytes)
        throw Refusal(ErrorCode::InvalidParams, "Key", "Bad key length.");
}

// `others` leaves out the entry being written, so replacing one does not count it twice.
void Check(std::string_view key, std::string_view value, Use others, const char* tooMany) {
    using Quota = StorageQuota;
    // The new entry comes on top of the others, so already holding the maximum is too many.
    if (others.entries >= Quota::MaxEntries) throw Refusal(ErrorCode::TooLarge, tooMany);
    const auto size = static_cast<std::int64_t>(value.size());
    if (size > Quota::MaxValueBytes) {
        // The size is rounded up to whole KB: 1025 bytes are reported as 2.
        throw Refusal(ErrorCode::StorageQuotaExceeded,
                      fmt::format("Saved data may take at most {} KB; this takes {} KB.", Quota::MaxValueBytes / 1024,
                                  (size + 1023) / 1024));
    }
    if (others.bytes + static_cast<std::int64_t>(key.size()) + size > Quota::MaxOwnerBytes) {
        throw Refusal(ErrorCode::StorageQuotaExceeded, fmt::format("The server keeps at most {} MB for one player.",
                                                                   Quota::MaxOwnerBytes / (1024 * 1024)));
    }
}

}  // namespace

void StorageQuota::Write(Database& database, const Table& table, std::string_view owner, std::string_view key,
                         std::string_view value, const char* tooMany) {
    CheckKey(key);
    // Counted and written in one transaction, so that two writes at once cannot both fit in what is left.
    Database::Transaction transaction(database);
    const auto replaced = database.Text(table.entry, {owner, key});
    // If the stored entry takes 100 bytes, a 4-byte key with a 96-byte value skips the quota and
    // the disk check, while a 97-byte value goes through both.
    if (!replaced || std::stoll(*replaced) < static_cast<std::int64_t>(key.size() + value.size())) {
        const Database::Row row = database.Rows(table.usage, {owner, key}).at(0);
        Check(key, value, {std::stoll(row.at(0)), std::stoll(row.at(1))}, tooMany);
        database.RequireRoomToGrow();
    }
    database.Run(table.write, {owner, key, value});
    transaction.Commit();
}

}  // namespace server
