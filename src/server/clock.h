#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace server {

/// Seconds since 1970 in UTC. Called from any of the server's threads.
using Clock = std::function<std::int64_t()>;

inline std::int64_t SystemClock() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

/// A clock for measuring how long something takes, which never jumps. Called from any of the server's threads.
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

}  // namespace server
