#pragma once

#include "economy/stats/stat_map.h"

namespace game {

/// A stat that puts derived modifiers on other stats of its collection.
class IPrimaryStat {
public:
    virtual ~IPrimaryStat() = default;
    virtual void CalculateSecondaryStats(StatMap<Stat>& stats) = 0;
};

/// A primary stat for the attributes, `Atk` and the two proficiencies; a plain stat for the rest.
std::unique_ptr<CharacterStat> CreateStat(Stat stat, float baseValue);
/// Lets every primary stat of the map renew its derived modifiers.
void CalculateSecondaryStats(StatMap<Stat>& stats);

}  // namespace game
