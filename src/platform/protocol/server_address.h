#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Where the server is: HTTP on the TCP port, rooms on the UDP port of the same number.
struct ServerAddress {
    bool secure = false;
    std::string host;
    int port = 0;

    /// Reads "http[s]://host[:port]". Throws `std::invalid_argument` for anything else, and for plain HTTP to another
    /// machine.
    static ServerAddress Parse(std::string_view url);

    std::string Url() const;
};

bool IsLoopback(const std::string& host);

}  // namespace platform
