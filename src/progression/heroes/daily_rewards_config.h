#pragma once

#include <vector>

#include "economy/trading/market_lot.h"

namespace game {

/// The login rewards, one for each of the seven days.
class DailyRewardsConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> rewards;
};

}  // namespace game
