/*
 * Supplies what conditions share: the default test of progress against requirement, and the
 * reading and writing of a progress number under the condition's id in the achievement's record.
 */
#include "progression/achievements/achievement_condition.h"

#include "foundation/save/account_models.h"

namespace game {

bool AchievementCondition::IsMet(const AchievementSaveData& state) const {
    const auto [current, required] = GetProgress(state);
    return current >= required;
}

float AchievementCondition::Stored(const AchievementSaveData& state) const {
    return state.ConditionProgress.GetOr(ConditionId());
}

void AchievementCondition::Store(AchievementSaveData& state, float progress) {
    state.ConditionProgress[ConditionId()] = progress;
    // Raised after the write, so that a listener that reads the record sees the new progress.
    OnUpdated.Raise();
}

}  // namespace game
