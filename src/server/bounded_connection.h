#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace server {

/// An accepted connection, plain or TLS, that gives out once its one request is too long or too slow. The HTTP library
/// alone would keep a line without end in memory, and wait for ever on a caller that sends a byte now and then.
class BoundedConnection final : public httplib::Stream {
public:
    /// Takes over the socket. `tls` is null for plain HTTP.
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

}  // namespace server
