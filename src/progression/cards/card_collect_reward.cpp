/*
 * Turns a number of copies into a tier by searching the ascending thresholds.
 */
#include "progression/cards/card_collect_reward.h"

#include <algorithm>

namespace game {

void CardCollectReward::Describe(engine::Fields& fields) {
    fields.Required("tiers", tiers);
    fields.Required("reward", reward);
    fields.Check(tiers.size() == 4 && std::ranges::is_sorted(tiers), "it needs four ascending thresholds");
}

int CardCollectReward::GetTier(float amount) const {
    // Counts the thresholds reached, less one. With 10, 20, 30 and 40, an amount of 20 reaches two
    // and gives tier 1.
    return static_cast<int>(std::ranges::upper_bound(tiers, amount) - tiers.begin()) - 1;
}

float CardCollectReward::UntilNextTier(float amount) const {
    const auto next = std::ranges::upper_bound(tiers, amount);
    return next == tiers.end() ? -1 : *next - amount;
}

}  // namespace game
