/*
 * Turns a server URL into a scheme, host and port, and back into text. `Parse` works from left to
 * right and throws at the first part that does not fit, so an address it returns has a non-empty
 * host and a port from 1 to 65535. Its last check asks `IsLoopback` whether plain HTTP may be used
 * for that host.
 */
#include "platform/protocol/server_address.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace platform {

ServerAddress ServerAddress::Parse(std::string_view url) {
    const auto refuse = [url](std::string_view why) {
        return std::invalid_argument(fmt::format("Cannot use the server \"{}\": {}", url, why));
    };
    ServerAddress address;
    address.secure = url.starts_with("https://");
    if (!address.secure && !url.starts_with("http://")) throw refuse("it must begin with https:// or http://");
    std::string_view rest = url.substr(url.find("//") + 2);
    // Drops one trailing slash; a second would stay in the host or port and be refused there.
    if (rest.ends_with('/')) rest.remove_suffix(1);

    const std::size_t colon = rest.find(':');
    address.host = rest.substr(0, colon);
    const auto isHostCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '.'; };
    if (address.host.empty() || !std::ranges::all_of(address.host, isHostCharacter)) {
        throw refuse("it needs a host name or an IPv4 address, and no path");
    }
    address.port = address.secure ? 443 : 80;
    if (colon != std::string_view::npos) {
        const std::string_view digits = rest.substr(colon + 1);
        // `from_chars` stops at the first non-digit without failing: "80x" gives 80, and only the
        // comparison with the end refuses it.
        const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), address.port);
        if (failure != std::errc() || end != digits.end() || address.port < 1 || address.port > 65535) {
            throw refuse("its port must be a number from 1 to 65535");
        }
    }
    if (!address.secure && !IsLoopback(address.host)) throw refuse("plain HTTP is allowed on this machine only");
    return address;
}

std::string ServerAddress::Url() const {
    return fmt::format("{}://{}:{}", secure ? "https" : "http", host, port);
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost";
}

}  // namespace platform
