#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/database.h"
#include "server/limit_figures.h"

namespace server {

/// What the server keeps for one owner (an account's data, or a games player's files), as the table of limits says.
struct StorageQuota {
    static constexpr std::size_t MaxKeyBytes = 64;
    static constexpr std::int64_t MaxEntries = limit::EntriesPerOwner.standalone;
    static constexpr std::int64_t MaxValueBytes = limit::ValueBytes.standalone;
    /// Keys and values together.
    static constexpr std::int64_t MaxOwnerBytes = limit::OwnerBytes.standalone;

    /// Where one kind of entry is stored: queries of the count and the byte total of an owner's entries other than one
    /// key, and of the bytes of the entry under that key (their parameters are the owner and the key), and the
    /// statement that writes an entry (owner, key, value).
    struct Table {
        Database::Sql usage;
        Database::Sql entry;
        Database::Sql write;
    };

    /// Writes the entry in one transaction, or throws a `Refusal` and leaves what the owner had; `tooMany` says that
    /// there are too many entries. A write that takes no more than the entry it replaces always fits, so that an owner
    /// who holds more than this allows, from before there was a quota, can still save.
    static void Write(Database& database, const Table& table, std::string_view owner, std::string_view key,
                      std::string_view value, const char* tooMany);
};

}  // namespace server
