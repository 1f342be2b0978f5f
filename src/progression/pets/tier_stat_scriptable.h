#pragma once

#include <string>
#include <vector>

#include "economy/stats/stat_modification.h"
#include "engine/assets/asset.h"

namespace game {

/// A stat that a pet can give, with its size at each tier.
class TierStatScriptable : public engine::Asset {
public:
    static std::vector<TierStatScriptable*> All();
    /// Null when none has that guid.
    static TierStatScriptable* Find(const std::string& guid);

    void Describe(engine::Fields& fields) override;

    /// For naming the stat.
    const StatModification& GetStat() const { return modification.front(); }
    bool HasTier(int tier) const { return tier >= minTier && tier < minTier + static_cast<int>(modification.size()); }
    /// These two throw for a tier that it has no entry for.
    const StatModification& GetModificationForTier(int tier) const;
    StatModification GetStatForTierAndLevel(int tier, int level) const;

    std::string guid;
    /// The tier of the first entry.
    int minTier = 1;
    std::vector<StatModification> modification;
};

}  // namespace game
