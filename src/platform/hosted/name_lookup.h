#pragma once

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <string>
#include <variant>

namespace platform {

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

enum class LookupFailure { NoAddress, TimedOut };

/// The first UDP address of a host. Blocks, but gives up after `timeout` or soon after `cancelled` is set.
std::variant<SocketAddress, LookupFailure> LookUp(const std::string& host, int port, int family,
                                                  std::chrono::milliseconds timeout,
                                                  const std::atomic<bool>& cancelled);

}  // namespace platform
