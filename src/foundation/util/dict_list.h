#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace game {

/// An ordered list of pairs with hashed look-ups.
template <class K, class V>
class DictList {
public:
    /// Keeps the earlier value of a key that is already there.
    void Add(K key, V value) {
        if (!_indices.emplace(key, _pairs.size()).second) {
            return engine::Log::Info(fmt::format("Already Contains {}", key));
        }
        _pairs.emplace_back(std::move(key), std::move(value));
    }
    /// The default value for an unknown key.
    V GetValue(const K& key) const {
        const auto found = _indices.find(key);
        return found == _indices.end() ? V{} : _pairs[found->second].second;
    }
    void Clear() { *this = {}; }

private:
    std::vector<std::pair<K, V>> _pairs;
    std::unordered_map<K, std::size_t> _indices;
};

}  // namespace game
