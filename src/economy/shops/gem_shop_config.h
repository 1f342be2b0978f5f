#pragma once

#include "economy/trading/market_lot.h"

namespace game {

/// One section of the gem shop's upgrades.
struct UpgradeSectionConfig {
    void Describe(engine::Fields& fields);

    std::string name;
    engine::Sprite* icon = nullptr;
    std::vector<MarketLot> upgrades;
};

/// What the gem shop sells for in-game currencies.
class GemShopConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> GroceryLots;
    std::vector<UpgradeSectionConfig> UpgradeSections;
};

/// What the daily gem card grants each day.
class DailyGemCardConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> rewards;
};

}  // namespace game
