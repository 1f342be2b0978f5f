/*
 * Reads the login reward lots and checks that there are exactly seven.
 */
#include "progression/heroes/daily_rewards_config.h"

namespace game {

void DailyRewardsConfig::Describe(engine::Fields& fields) {
    fields("rewards", rewards);
    fields.Check(rewards.size() == 7, "it needs one lot for each of the seven days");
}

}  // namespace game
