/*
 * Finds a socket address for a host and port within a time limit. A numeric host is parsed on the
 * calling thread; a name goes to a detached thread while the caller polls its future. The caller
 * leaves with the answer, or with a failure once the deadline passes or the cancel flag is set.
 */
#include "platform/hosted/name_lookup.h"

#include <netdb.h>

#include <cstring>
#include <future>
#include <optional>
#include <thread>

namespace platform {
namespace {

constexpr std::chrono::milliseconds CancelCheckInterval{10};

std::optional<SocketAddress> Resolve(const std::string& host, int port, int family, int flags) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
    SocketAddress address;
    address.length = found->ai_addrlen;
    std::memcpy(&address.storage, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    return address;
}

}  // namespace

std::variant<SocketAddress, LookupFailure> LookUp(const std::string& host, int port, int family,
                                                  std::chrono::milliseconds timeout,
                                                  const std::atomic<bool>& cancelled) {
    // AI_NUMERICHOST makes getaddrinfo parse the text without any network query, so a literal
    // address needs no thread.
    if (const auto literal = Resolve(host, port, family, AI_NUMERICHOST)) return *literal;

    // The resolver cannot be interrupted, so it gets a thread that may be left behind.
    std::packaged_task<std::optional<SocketAddress>()> lookup([=] { return Resolve(host, port, family, 0); });
    auto answer = lookup.get_future();
    std::thread(std::move(lookup)).detach();

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Each wait comes before the deadline check, so even a zero timeout gives the resolver 10 ms.
    while (answer.wait_for(CancelCheckInterval) != std::future_status::ready) {
        if (cancelled || std::chrono::steady_clock::now() >= deadline) return LookupFailure::TimedOut;
    }
    if (const auto address = answer.get()) return *address;
    return LookupFailure::NoAddress;
}

}  // namespace platform
