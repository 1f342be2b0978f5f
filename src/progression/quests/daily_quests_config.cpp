/*
 * Binds the daily quest list and the chapter rewards to config fields; reward order matters,
 * because `DailyQuestsService` uses a chapter's position as its number.
 */
#include "progression/quests/daily_quests_config.h"

#include "progression/quests/quest_config.h"

namespace game {

void ListDailyQuestsConfig::Describe(engine::Fields& fields) {
    fields("dailyQuests", dailyQuests);
}

void ChapterReward::Describe(engine::Fields& fields) {
    fields("rewards", rewards);
}

void DailyQuestsRewardConfig::Describe(engine::Fields& fields) {
    fields("rewards", rewards);
}

}  // namespace game
