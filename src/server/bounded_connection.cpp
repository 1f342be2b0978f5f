#include "server/bounded_connection.h"

#include <httplib.h>
#include <poll.h>

#include <array>
#include <chrono>

#include "platform/protocol/routes.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxHeadBytes = 32 * 1024;
constexpr auto SilenceLimit = 5s;
/// A caller has this long to begin with, and earns more by keeping up 8 KB a second.
constexpr auto Grace = 10s;
constexpr auto TimePerByte = 125us;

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
    BoundedConnection(socket_t socket, SSL_CTX* tls);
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
    /// Repeats a read or write until it moves some bytes. Answers their count, or -1.
    int Transfer(const std::function<int()>& attempt);
    void LookForEndOfHead(std::string_view bytes);

    socket_t _socket;
    BIO* _channel;
    std::chrono::steady_clock::time_point _deadline;
    std::array<char, 16384> _buffer;
    std::string_view _unread;
    std::size_t _received = 0;
    /// The last bytes of the head, until its empty line has come.
    std::string _headEnd;
    bool _inHead = true;
};

BoundedConnection::BoundedConnection(socket_t socket, SSL_CTX* tls)
    : _socket(socket),
      _channel(BIO_new_socket(socket, BIO_CLOSE)),
      _deadline(std::chrono::steady_clock::now() + Grace) {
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
    if (_received > MaxHeadBytes + (_inHead ? 0 : platform::routes::MaxBodyBytes)) return -1;
    if (_unread.empty()) {
        const int count = Transfer([this] { return BIO_read(_channel, _buffer.data(), _buffer.size()); });
        if (count < 0) return -1;
        _unread = {_buffer.data(), static_cast<std::size_t>(count)};
    }
    const std::size_t count = _unread.copy(data, size);
    _unread.remove_prefix(count);
    _received += count;
    if (_inHead) LookForEndOfHead({data, count});
    return static_cast<ssize_t>(count);
}

ssize_t BoundedConnection::write(const char* data, std::size_t size) {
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

int BoundedConnection::Transfer(const std::function<int()>& attempt) {
    while (true) {
        ERR_clear_error();
        if (const int count = attempt(); count > 0) {
            _deadline += count * TimePerByte;
            return count;
        }
        if (!BIO_should_retry(_channel) || std::chrono::steady_clock::now() > _deadline) return -1;
        pollfd wait{_socket, static_cast<short>(BIO_should_write(_channel) ? POLLOUT : POLLIN), 0};
        if (poll(&wait, 1, SilenceLimit / 1ms) == 0) return -1;
    }
}

void BoundedConnection::LookForEndOfHead(std::string_view bytes) {
    _headEnd += bytes;
    _inHead = _headEnd.find("\n\r\n") == std::string::npos;
    if (_headEnd.size() > 2) _headEnd.erase(0, _headEnd.size() - 2);
}

}  // namespace

std::unique_ptr<httplib::Stream> MakeBoundedConnection(int socket, SSL_CTX* tls) {
    return std::make_unique<BoundedConnection>(socket, tls);
}

}  // namespace server
