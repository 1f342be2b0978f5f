#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace server {

/// Tells where a request came from: the peer's own address, or the one that a proxy the operator trusts forwarded for
/// it. No other peer can choose its own origin by sending a header.
class ClientAddresses {
public:
    /// Each entry is an IPv4 or IPv6 address; throws `std::invalid_argument` for anything else.
    explicit ClientAddresses(const std::vector<std::string>& trustedProxies = {});

    /// `forwardedFor` holds the values of the request's X-Forwarded-For headers, joined by commas. An IPv6 client is
    /// known by its /64 network, which one subscriber usually holds whole.
    std::string Origin(std::string_view peer, std::string_view forwardedFor) const;
    /// Whether the peer is a proxy that the operator trusts.
    bool IsTrusted(std::string_view peer) const;

private:
    std::unordered_set<std::string> _trusted;
};

/// The /56 network of an IPv6 origin, which one subscriber is often given whole, for limits that a subscriber must not
/// multiply by its /64 networks; any other origin as it is.
std::string SubscriberNetwork(const std::string& origin);

/// The block of addresses that one holder often has whole: an IPv4 origin's /24, an IPv6 one's /56.
std::string AddressBlock(const std::string& origin);

}  // namespace server
