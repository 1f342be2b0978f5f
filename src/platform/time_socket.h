#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"

namespace platform {

using Datagram = std::vector<std::uint8_t>;

/// One datagram to a time server and one back.
class TimeSocket {
public:
    virtual ~TimeSocket() = default;

    /// Looks the host up, then connects, sends and receives, each step within `stepTimeout`. The reply is written over
    /// the request's bytes, and is cut to what came. An error's message says which step failed.
    virtual void Exchange(const std::string& host, int port, Datagram request, std::chrono::milliseconds stepTimeout,
                          Reply<Datagram> reply) = 0;
};

}  // namespace platform
