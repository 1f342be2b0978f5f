#include "server/storage_quota.h"

#include <fmt/core.h>

#include <string>

#include "server/refusal.h"

namespace server {

StorageQuota::Use StorageQuota::FromRow(const Database::Row& row) {
    return {std::stoll(row.at(0)), std::stoll(row.at(1))};
}

void StorageQuota::Check(std::string_view key, std::string_view value, Use others, const char* tooMany) {
    if (key.empty() || key.size() > MaxKeyBytes) throw Refusal(ErrorCode::InvalidParams, "Key", "Bad key length.");
    if (others.entries >= MaxEntries) throw Refusal(ErrorCode::TooLarge, tooMany);
    const auto size = static_cast<std::int64_t>(value.size());
    if (size > MaxValueBytes) {
        throw Refusal(ErrorCode::StorageQuotaExceeded,
                      fmt::format("Saved data may take at most {} KB; this takes {} KB.", MaxValueBytes / 1024,
                                  (size + 1023) / 1024));
    }
    if (others.bytes + static_cast<std::int64_t>(key.size()) + size > MaxOwnerBytes) {
        throw Refusal(ErrorCode::StorageQuotaExceeded,
                      fmt::format("The server keeps at most {} MB for one player.", MaxOwnerBytes / (1024 * 1024)));
    }
}

}  // namespace server
