#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/database.h"

namespace server {

/// What the server keeps for one owner (an account's data, or a games player's files). A save is about 50 KB, so
/// this leaves ample room for the game and none for using the server as a free disk.
struct StorageQuota {
    static constexpr std::size_t MaxKeyBytes = 64;
    static constexpr std::int64_t MaxEntries = 4;
    static constexpr std::int64_t MaxValueBytes = 1024 * 1024;
    /// Keys and values together.
    static constexpr std::int64_t MaxOwnerBytes = 3 * 1024 * 1024;

    /// What an owner holds besides the entry about to be written.
    struct Use {
        std::int64_t entries = 0;
        std::int64_t bytes = 0;
    };

    /// Reads the first row of a query for the count and the byte total of the other entries.
    static Use FromRow(const Database::Row& row);

    /// Throws a `Refusal` unless the entry may be written next to the others; `tooMany` says that there are too many.
    static void Check(std::string_view key, std::string_view value, Use others, const char* tooMany);
};

}  // namespace server
