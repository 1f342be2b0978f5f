#pragma once

namespace server {

/// What one origin, a client's network address, may ask of the server. The operator can set these.
struct Limits {
    /// New accounts, and new players of the sign-in service, each.
    int signUpsPerMinute = 5;
};

}  // namespace server
