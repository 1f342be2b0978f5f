/*
 * Has each sub-condition tracked against the composite's own record, and counts how many are met
 * at the moment of asking, the number from which the derived conditions draw their answer.
 */
#include "progression/achievements/composite_conditions.h"

#include <algorithm>

#include "progression/achievements/condition_tracker.h"

namespace game {

void CompositeAchievementCondition::Describe(engine::Fields& fields) {
    fields("subConditions", subConditions);
}

void CompositeAchievementCondition::Bind(ConditionTracker& tracker) {
    for (AchievementCondition* condition : subConditions) tracker.Track(*condition);
}

std::size_t CompositeAchievementCondition::CountMet(const AchievementSaveData& state) const {
    return std::ranges::count_if(subConditions, [&](const auto* condition) { return condition->IsMet(state); });
}

}  // namespace game
