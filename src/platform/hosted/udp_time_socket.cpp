/*
 * Sends one datagram to a server and returns the one that comes back, on a worker so that the
 * caller does not wait. Exchange queues Ask, which looks up the host, connects a non-blocking
 * socket, sends and receives. The lookup and both socket waits each get the full timeout, so a
 * limit of 3 seconds allows about 9 in all. A shared flag cuts each of them short.
 */
#include "platform/hosted/udp_time_socket.h"

#include <poll.h>
#include <unistd.h>

#include <system_error>

#include "platform/hosted/name_lookup.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

constexpr int CancelCheckMs = 10;

struct Socket {
    explicit Socket(int family) : descriptor(::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    ~Socket() { ::close(descriptor); }

    bool WaitFor(short event, milliseconds timeout, const std::atomic<bool>& cancelled) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        pollfd wait{descriptor, event, 0};
        // Waits in slices of 10 ms so that the flag is noticed. An interrupted poll returns a
        // negative value and is simply tried again.
        while (::poll(&wait, 1, CancelCheckMs) <= 0) {
            if (cancelled || std::chrono::steady_clock::now() >= deadline) return false;
        }
        return true;
    }

    int descriptor;
};

ServiceError Failure(std::string message) {
    return ServiceError::Of(ErrorCode::Unreachable, std::move(message));
}

ServiceError SystemFailure() {
    return Failure(std::generic_category().message(errno));
}

Result<Datagram> Ask(const std::string& host, int port, Datagram buffer, milliseconds timeout,
                     const std::atomic<bool>& cancelled) {
    const auto found = LookUp(host, port, AF_UNSPEC, timeout, cancelled);
    if (const auto* failure = std::get_if<LookupFailure>(&found)) {
        return Failure(*failure == LookupFailure::TimedOut ? "DNS lookup timed out" : "No NTP server addresses found");
    }
    const auto& address = std::get<SocketAddress>(found);
    const Socket socket(address.storage.ss_family);
    if (socket.descriptor < 0) return SystemFailure();
    // Connecting a UDP socket sends nothing; it fixes the peer, so that datagrams from other
    // addresses are not received.
    if (::connect(socket.descriptor, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0) {
        return errno == ETIMEDOUT ? Failure("Connection timed out") : SystemFailure();
    }
    if (!socket.WaitFor(POLLOUT, timeout, cancelled)) return Failure("Send operation timed out");
    if (::send(socket.descriptor, buffer.data(), buffer.size(), 0) < 0) return SystemFailure();
    if (!socket.WaitFor(POLLIN, timeout, cancelled)) return Failure("Receive operation timed out");
    // The request's buffer is reused, so its size is also the limit for the answer: after a
    // 48-byte request, anything past 48 bytes is cut off.
    const ssize_t received = ::recv(socket.descriptor, buffer.data(), buffer.size(), 0);
    if (received < 0) return SystemFailure();
    buffer.resize(received);
    return buffer;
}

}  // namespace

void UdpTimeSocket::Exchange(const std::string& host, int port, Datagram request, milliseconds stepTimeout,
                             Reply<Datagram> reply) {
    // The arguments are copied but _cancelled is referenced, so it must outlive the task; _worker
    // is declared after it and is destroyed first.
    _worker.Run(
        this, [=, &cancelled = _cancelled] { return Ask(host, port, request, stepTimeout, cancelled); },
        [reply = std::move(reply)](const Result<Datagram>& result) {
            if (reply) reply(result);
        });
}

}  // namespace platform
