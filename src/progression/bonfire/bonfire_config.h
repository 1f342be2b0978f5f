#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "foundation/save/item_detail.h"

namespace game {

class BonfireBonus;
class EnhancementConfig;
class GrowthRate;

/// The bonfire's rules. A curve by tier is read at the tier less one.
class BonfireConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// What lighting it costs.
    std::vector<ItemDetail> requiredItems;
    /// The heat at rate 0 and at rate 1, by tier.
    GrowthRate* minBurnRatePerTier = nullptr;
    GrowthRate* maxBurnRatePerTier = nullptr;
    /// The fuel used a second, by the rate from 0 to 1; and a factor on it, by tier.
    GrowthRate* rateFuelConsumption = nullptr;
    GrowthRate* minFuelPerTierConsumption = nullptr;
    /// The chance of ash each second, in percent, by the rate in percent.
    GrowthRate* ashT1Chance = nullptr;
    /// Each one owned raises the tier by one.
    std::vector<EnhancementConfig*> tierEnhancements;
    std::vector<BonfireBonus*> bonuses;
};

}  // namespace game
