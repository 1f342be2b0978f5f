#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace server {

/// Erases up to `count` entries of a map, those that were used longest ago. `lastUse` tells when an entry's value was
/// last used, or nothing for one that must be kept. Takes time in proportion to the map's size, so a caller that keeps
/// a map within a size frees a good share of it at once.
template <class Map, class LastUse>
void ForgetOldest(Map& map, std::size_t count, const LastUse& lastUse) {
    std::vector<std::pair<std::int64_t, typename Map::iterator>> uses;
    uses.reserve(map.size());
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if (const std::optional<std::int64_t> used = lastUse(entry->second)) uses.emplace_back(*used, entry);
    }
    count = std::min(count, uses.size());
    const auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(count), uses.end(), earlier);
    for (std::size_t i = 0; i < count; ++i) map.erase(uses[i].second);
}

}  // namespace server
