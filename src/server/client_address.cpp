/*
 * Reduces addresses to one canonical spelling, so that comparing two strings compares two
 * addresses. Parse turns text into bytes and Text turns them back; every lookup goes through both.
 * The constructor fills the set of trusted proxies in that spelling, and the const methods read
 * it. Origin walks the forwarded list from the right and yields a string such as
 * "2001:db8:1:2::/64", which the free functions at the end widen to a larger block.
 */
#include "server/client_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace server {
namespace {

// For IPv4 the first four bytes count and the rest may be leftovers of a mapped address, so
// compare addresses by their Text, not by these bytes.
struct Address {
    bool v6 = false;
    std::array<unsigned char, 16> bytes{};
};

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<Address> Parse(std::string_view text) {
    // inet_pton needs a terminating null, which a string_view does not promise.
    const std::string copy(Trimmed(text));
    Address address;
    if (inet_pton(AF_INET, copy.c_str(), address.bytes.data()) == 1) return address;
    if (inet_pton(AF_INET6, copy.c_str(), address.bytes.data()) != 1) return std::nullopt;
    constexpr std::array<unsigned char, 12> MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(MappedPrefix.begin(), MappedPrefix.end(), address.bytes.begin())) {
        std::copy_n(address.bytes.begin() + 12, 4, address.bytes.begin());
        return address;
    }
    address.v6 = true;
    return address;
}

/// A forwarded entry may carry the client's port: "198.51.100.1:1234", "[2001:db8::1]:443".
std::optional<Address> ParseForwarded(std::string_view text) {
    text = Trimmed(text);
    const auto isPort = [](std::string_view port) {
        return !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view after = text.substr(close + 1);
        if (!after.empty() && !(after.starts_with(':') && isPort(after.substr(1)))) return std::nullopt;
        const std::string_view inside = text.substr(1, close - 1);
        return inside.find(':') == std::string_view::npos ? std::nullopt : Parse(inside);
    }
    // Two colons or more make an IPv6 address, which has no port unless it is bracketed.
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
        return isPort(text.substr(colon + 1)) ? Parse(text.substr(0, colon)) : std::nullopt;
    }
    return Parse(text);
}

/// The address in one spelling; for IPv6 with `network`, only its /64 network.
std::string Text(Address address, bool network) {
    char text[INET6_ADDRSTRLEN] = {};
    if (!address.v6) return inet_ntop(AF_INET, address.bytes.data(), text, sizeof text);
    // The address came by value, so this clears the host half of a copy.
    if (network) std::fill(address.bytes.begin() + 8, address.bytes.end(), 0);
    inet_ntop(AF_INET6, address.bytes.data(), text, sizeof text);
    return network ? std::string(text) + "/64" : text;
}

}  // namespace

ClientAddresses::ClientAddresses(const std::vector<std::string>& trustedProxies) {
    for (const std::string& proxy : trustedProxies) {
        const auto address = Parse(proxy);
        if (!address) throw std::invalid_argument("\"" + proxy + "\" is not an IP address");
        _trusted.insert(Text(*address, false));
    }
}

std::string ClientAddresses::Origin(std::string_view peer, std::string_view forwardedFor) const {
    std::optional<Address> hop = Parse(peer);
    if (!hop) return std::string(peer);
    // Each trusted proxy added the address it was reached from at the end; what lies further left was sent by the
    // client, and can say anything.
    std::string_view rest = forwardedFor;
    while (_trusted.contains(Text(*hop, false)) && !Trimmed(rest).empty()) {
        const std::size_t comma = rest.rfind(',');
        const std::string_view entry = comma == std::string_view::npos ? rest : rest.substr(comma + 1);
        // Shortened before any `continue`, so that each turn uses up an entry and the loop ends.
        rest = rest.substr(0, comma == std::string_view::npos ? 0 : comma);
        // An empty entry of the list, as a stray comma leaves, names no one; anything else must be an address.
        if (Trimmed(entry).empty()) continue;
        const auto previous = ParseForwarded(entry);
        // The last hop that could be read stands as the origin.
        if (!previous) break;
        hop = previous;
    }
    return Text(*hop, true);
}

bool ClientAddresses::IsTrusted(std::string_view peer) const {
    const std::optional<Address> address = Parse(peer);
    return address && _trusted.contains(Text(*address, false));
}

std::string SubscriberNetwork(const std::string& origin) {
    constexpr std::string_view Suffix = "/64";
    if (!origin.ends_with(Suffix)) return origin;
    std::optional<Address> network = Parse(std::string_view(origin).substr(0, origin.size() - Suffix.size()));
    if (!network || !network->v6) return origin;
    // Clears the last 8 of the 64 network bits: "2001:db8:1:2ff::/64" becomes
    // "2001:db8:1:200::/56". The bytes after it are zero already in what Origin returns.
    network->bytes[7] = 0;
    return Text(*network, false) + "/56";
}

std::string AddressBlock(const std::string& origin) {
    std::optional<Address> address = Parse(origin);
    // An IPv6 origin from Origin ends in "/64", which Parse refuses, so it takes this way out
    // through `!address`.
    if (!address || address->v6) return SubscriberNetwork(origin);
    address->bytes[3] = 0;
    return Text(*address, false) + "/24";
}

}  // namespace server
