#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server_tests {

/// A TCP connection from an address of its own in 127.0.0.0/8 that sends exactly the bytes it is given, a little at a
/// time if it likes, as a hostile client would.
class RawConnection {
public:
    /// `receiveBuffer`, if not 0, is the most that the system holds for it unread.
    RawConnection(int port, const std::string& from, int receiveBuffer = 0)
        : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error("Cannot connect from " + from);
        }
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(_socket); }

    /// False once the server has hung up, or has taken none of the bytes for two seconds.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            pollfd writable{_socket, POLLOUT, 0};
            if (poll(&writable, 1, 2000) <= 0 || (writable.revents & (POLLERR | POLLHUP))) return false;
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What the server sent until it hung up or `wait` ran out.
    std::string Read(std::chrono::milliseconds wait) {
        const auto end = std::chrono::steady_clock::now() + wait;
        std::string answer;
        for (auto left = wait; left.count() > 0;
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
            pollfd readable{_socket, POLLIN, 0};
            if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[4096];
            const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
            if (count <= 0) {
                _closed = true;
                break;
            }
            answer.append(buffer, static_cast<std::size_t>(count));
        }
        return answer;
    }

    /// The status of the answer that came within `wait`, or 0.
    int Status(std::chrono::milliseconds wait) {
        const std::string answer = Read(wait);
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    /// Whether the server has hung up, as far as the last read found.
    bool Closed() const { return _closed; }

private:
    int _socket;
    bool _closed = false;
};

}  // namespace server_tests
