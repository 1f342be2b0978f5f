#pragma once

#include <cstdint>

namespace server {

/// What the server grants: to one origin, a client's network address, and while its disk runs low. The operator can
/// set these.
struct Limits {
    /// New accounts, and new players of the sign-in service, each.
    int signUpsPerMinute = 5;
    /// While the disk holds less free space than this, the server takes no new players and no write that grows what
    /// an owner holds, so that logins, sessions and saves that take no more room still find some. 0 keeps none.
    std::uintmax_t diskReserveBytes = 0;
};

}  // namespace server
