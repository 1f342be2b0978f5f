#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "economy/stats/character_stat.h"

namespace game {

/// Stats by name, listed in the order in which they were first set, with look-ups in constant time.
template <class T>
class StatMap {
public:
    /// Null when absent.
    CharacterStat* Find(T stat) const {
        const auto index = static_cast<std::size_t>(stat);
        return index < _byNumber.size() ? _byNumber[index].get() : nullptr;
    }
    /// Throws when absent.
    CharacterStat& At(T stat) const {
        if (CharacterStat* found = Find(stat)) return *found;
        throw std::out_of_range("The collection has no stat " + engine::EnumName(stat));
    }
    float GetValue(T stat) const { return At(stat).Value(); }
    const std::vector<T>& Keys() const { return _keys; }

    void Set(T stat, std::unique_ptr<CharacterStat> value) {
        const auto index = static_cast<std::size_t>(stat);
        if (!Find(stat)) _keys.push_back(stat);
        if (index >= _byNumber.size()) _byNumber.resize(index + 1);
        _byNumber[index] = std::move(value);
    }
    void Clear() {
        _keys.clear();
        _byNumber.clear();
    }

private:
    std::vector<T> _keys;
    std::vector<std::unique_ptr<CharacterStat>> _byNumber;
};

/// A character's stats as an attack carries them: they stay readable after the character is gone.
using SharedStats = std::shared_ptr<StatMap<Stat>>;

}  // namespace game
