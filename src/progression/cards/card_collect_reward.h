#pragma once

#include <vector>

#include "economy/stats/stat_modification.h"
#include "engine/assets/asset.h"

namespace game {

/// How many copies of a card each tier takes, and the stat bonus that the tiers grant.
class CardCollectReward : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// From 0 to 3, or -1 below the first threshold.
    int GetTier(float amount) const;
    /// The copies missing for the next tier, or -1 at the top.
    float UntilNextTier(float amount) const;

    /// Four ascending thresholds.
    std::vector<float> tiers = std::vector<float>(4);
    /// Read at the level tier + 1.
    StatModification reward;
};

}  // namespace game
