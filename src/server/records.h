#pragma once

#include <filesystem>

#include "platform/protocol/secrets.h"
#include "server/accounts.h"
#include "server/coupons.h"
#include "server/identities.h"

namespace server {

/// Everything the server keeps in its data folder. The operator's commands open it while the server is running.
struct Records {
    /// `busyWait` is how long it waits for another connection's writes; see `CommandWait`.
    Records(const std::filesystem::path& folder, Durability durability, const Clock& clock = SystemClock,
            const Limits& limits = {}, std::chrono::milliseconds busyWait = RequestWait);

    /// Made once and kept, so that room tokens outlast a restart.
    platform::SealKeys RoomKeys();

    Database database;
    Tokens tokens;
    Accounts accounts;
    Coupons coupons;
    Identities identities;
};

}  // namespace server
