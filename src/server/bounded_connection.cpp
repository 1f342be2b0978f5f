#include "server/bounded_connection.h"

#include <httplib.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <array>
#include <chrono>

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Whether the head of the request that this thread serves passed its limit.
thread_local bool HeadPassedItsLimit = false;

/// How often a connection that has sent nothing looks whether others wait for its worker.
constexpr auto IdleLook = 100ms;

void Describe(socket_t socket, decltype(getpeername) nameOf, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (nameOf(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    }
    ip = text;
    port = ntohs(address.sin_port);
}

class BoundedConnection final : public httplib::Stream {
public:
    BoundedConnection(socket_t socket, SSL_CTX* tls, const ConnectionLimits& limits);
    BoundedConnection(const BoundedConnection&) = delete;
    ~BoundedConnection() override;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, std::size_t size) override;
    ssize_t write(const char* data, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    /// When the request, or its answer once it is being written, has had its time.
    Clock::time_point Deadline() const;
    /// Repeats a read or write until it moves some bytes. Answers their count, or -1.
    int Transfer(const std::function<int()>& attempt);
    void LookForEndOfHead(std::string_view bytes);

    /// Whether it has sent nothing for long enough that it gives its worker up to those who wait.
    bool GivesWay() const;

    socket_t _socket;
    BIO* _channel;
    /// The socket under the channel, which counts what came in, also of a secure handshake.
    BIO* _wire;
    const Limits& _limits;
    const std::atomic<std::size_t>* _waiting;
    std::size_t _mostBytes;
    Clock::time_point Now() const { return _clock ? (*_clock)() : Clock::now(); }

    const SteadyClock* _clock;
    /// Of the request until its answer begins, then of the answer.
    Clock::time_point _phaseStart;
    std::size_t _phaseBytes = 0;
    bool _answering = false;
    std::array<char, 16384> _buffer;
    std::string_view _unread;
    std::size_t _received = 0;
    /// The last bytes of the head, until its empty line has come.
    std::string _headEnd;
    bool _inHead = true;
};

BoundedConnection::BoundedConnection(socket_t socket, SSL_CTX* tls, const ConnectionLimits& limits)
    : _socket(socket),
      _channel(BIO_new_socket(socket, BIO_CLOSE)),
      _wire(_channel),
      _limits(limits.limits),
      _waiting(limits.waiting),
      _mostBytes(static_cast<std::size_t>(limits.limits.headBytes) + limits.largestBody),
      _clock(limits.clock),
      _phaseStart(limits.accepted) {
    BIO_socket_nbio(socket, 1);
    if (!tls) return;
    // The handshake then happens inside the first read, within the same limits.
    if (BIO* secure = BIO_new_ssl(tls, 0)) {
        _channel = BIO_push(secure, _channel);
    } else {
        shutdown(socket, SHUT_RDWR);
    }
}

BoundedConnection::~BoundedConnection() {
    BIO_free_all(_channel);
}

ssize_t BoundedConnection::read(char* data, std::size_t size) {
    // A head past its limit reads as ended, so that its refusal is answered; a body past every route's is dropped.
    if (_inHead && _received >= static_cast<std::size_t>(_limits.headBytes)) {
        HeadPassedItsLimit = true;
        return 0;
    }
    if (_received > _mostBytes) return -1;
    if (_unread.empty()) {
        const int count = Transfer([this] { return BIO_read(_channel, _buffer.data(), _buffer.size()); });
        if (count < 0) return -1;
        _unread = {_buffer.data(), static_cast<std::size_t>(count)};
    }
    const std::size_t count =
        _unread.copy(data, _inHead ? std::min(size, static_cast<std::size_t>(_limits.headBytes) - _received) : size);
    _unread.remove_prefix(count);
    _received += count;
    if (_inHead) LookForEndOfHead({data, count});
    return static_cast<ssize_t>(count);
}

ssize_t BoundedConnection::write(const char* data, std::size_t size) {
    // The answer has time of its own, so that a slow request does not leave it none.
    if (!std::exchange(_answering, true)) {
        _phaseStart = Now();
        _phaseBytes = 0;
    }
    // The library takes some of its writes for whole.
    for (std::string_view rest(data, size); !rest.empty();) {
        const int count =
            Transfer([&] { return BIO_write(_channel, rest.data(), std::min(rest.size(), _buffer.size())); });
        if (count < 0) return -1;
        rest.remove_prefix(count);
    }
    return static_cast<ssize_t>(size);
}

void BoundedConnection::get_remote_ip_and_port(std::string& ip, int& port) const {
    Describe(_socket, getpeername, ip, port);
}

void BoundedConnection::get_local_ip_and_port(std::string& ip, int& port) const {
    Describe(_socket, getsockname, ip, port);
}

Clock::time_point BoundedConnection::Deadline() const {
    auto moved = static_cast<std::int64_t>(_phaseBytes);
    // An answer has moved only what the caller has taken, not what waits in the system's buffers, which can hold
    // megabytes for a caller that never reads.
    if (int waiting = 0; _answering && ioctl(_socket, SIOCOUTQ, &waiting) == 0)
        moved -= std::min<std::int64_t>(waiting, moved);
    const auto earned = std::chrono::microseconds(moved * 1'000'000 / _limits.leastBytesPerSecond);
    const std::chrono::seconds grace(_limits.graceSeconds), whole(_limits.requestSeconds);
    return _phaseStart + std::min<Clock::duration>(grace + earned, whole);
}

int BoundedConnection::Transfer(const std::function<int()>& attempt) {
    const auto end = _phaseStart + std::chrono::seconds(_limits.requestSeconds);
    while (true) {
        // The fixed limit holds however fast the bytes come.
        if (Now() >= end) return -1;
        ERR_clear_error();
        if (const int count = attempt(); count > 0) {
            _phaseBytes += static_cast<std::size_t>(count);
            return count;
        }
        if (!BIO_should_retry(_channel)) return -1;
        // The rate is judged only on waiting, so that a request that came whole while it waited for a thread is
        // read, while one that trickled in meanwhile has fallen behind by the time its bytes are read.
        const auto left = Deadline() - Now();
        if (left <= 0s || GivesWay()) return -1;
        // One that has sent nothing looks now and then whether others wait.
        const bool silent = _waiting && !_answering && BIO_number_read(_wire) == 0;
        pollfd wait{_socket, static_cast<short>(BIO_should_write(_channel) ? POLLOUT : POLLIN), 0};
        const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                silent ? std::min<Clock::duration>(left, IdleLook) : left)
                                .count() +
                            1;
        if (poll(&wait, 1, static_cast<int>(waitMs)) == 0 && !silent) return -1;
    }
}

bool BoundedConnection::GivesWay() const {
    return _waiting && !_answering && BIO_number_read(_wire) == 0 &&
           Now() - _phaseStart >= std::chrono::seconds(_limits.idleSeconds) && _waiting->load() > 0;
}

void BoundedConnection::LookForEndOfHead(std::string_view bytes) {
    _headEnd += bytes;
    _inHead = _headEnd.find("\n\r\n") == std::string::npos;
    if (_headEnd.size() > 2) _headEnd.erase(0, _headEnd.size() - 2);
}

}  // namespace

bool TheHeadPassedItsLimit() {
    return HeadPassedItsLimit;
}

std::unique_ptr<httplib::Stream> MakeBoundedConnection(int socket, SSL_CTX* tls, const ConnectionLimits& limits) {
    HeadPassedItsLimit = false;
    return std::make_unique<BoundedConnection>(socket, tls, limits);
}

}  // namespace server
