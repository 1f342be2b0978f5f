#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace server {

/// Counts the open connections of each IPv4 address and of each /24 network, as the rooms do, so that one address or
/// one network holds only a share of the workers, however many connections it opens and however slowly it sends.
class OpenConnections {
public:
    /// 0 leaves an address, or a network, unbounded.
    OpenConnections(std::size_t perAddress, std::size_t perNetwork);

    /// Whether one more connection may open from the address, in host order; it counts until `Close` when so.
    bool Open(std::uint32_t address);
    void Close(std::uint32_t address);

private:
    const std::size_t _perAddress;
    const std::size_t _perNetwork;
    std::mutex _mutex;
    /// Only those that hold a connection.
    std::unordered_map<std::uint32_t, std::size_t> _byAddress;
    std::unordered_map<std::uint32_t, std::size_t> _byNetwork;
};

}  // namespace server
