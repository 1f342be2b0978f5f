/*
 * Admits a connection only while its address and its network are both under their limits, counting
 * it in two maps under one mutex; each successful Open needs one Close.
 */
#include "server/open_connections.h"

namespace server {
namespace {

std::uint32_t NetworkOf(std::uint32_t address) {
    return address >> 8;
}

/// One fewer under the key, forgetting it at none.
void Decrease(std::unordered_map<std::uint32_t, std::size_t>& counts, std::uint32_t key) {
    const auto found = counts.find(key);
    // An absent key is skipped, since an unsigned count would wrap below zero.
    if (found != counts.end() && --found->second == 0) counts.erase(found);
}

}  // namespace

OpenConnections::OpenConnections(std::size_t perAddress, std::size_t perNetwork)
    : _perAddress(perAddress), _perNetwork(perNetwork) {}

bool OpenConnections::Open(std::uint32_t address) {
    const std::scoped_lock lock(_mutex);
    // Looks up without inserting, so a refused address leaves no entry.
    const auto held = [](const auto& counts, std::uint32_t key) {
        const auto found = counts.find(key);
        return found == counts.end() ? std::size_t{0} : found->second;
    };
    if (_perAddress > 0 && held(_byAddress, address) >= _perAddress) return false;
    if (_perNetwork > 0 && held(_byNetwork, NetworkOf(address)) >= _perNetwork) return false;
    // Reached only after both checks, so a refusal changes neither count.
    ++_byAddress[address];
    ++_byNetwork[NetworkOf(address)];
    return true;
}

void OpenConnections::Close(std::uint32_t address) {
    const std::scoped_lock lock(_mutex);
    Decrease(_byAddress, address);
    Decrease(_byNetwork, NetworkOf(address));
}

}  // namespace server
