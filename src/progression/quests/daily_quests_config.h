#pragma once

#include <vector>

#include "economy/trading/market_lot.h"

namespace game {

class QuestConfig;

/// The quests that are offered every day, in order.
class ListDailyQuestsConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<QuestConfig*> dailyQuests;
};

struct ChapterReward {
    void Describe(engine::Fields& fields);

    std::vector<MarketLot> rewards;
};

/// What each full hundred points of a day's activity unlock.
class DailyQuestsRewardConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<ChapterReward> rewards;
};

}  // namespace game
