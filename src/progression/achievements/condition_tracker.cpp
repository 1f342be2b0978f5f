/*
 * Starts and ends the listening of a condition, and of its sub-conditions through child trackers
 * that share the record.
 */
#include "progression/achievements/condition_tracker.h"

#include "progression/achievements/achievement_condition.h"

namespace game {

ConditionTracker::ConditionTracker(AchievementCondition& condition, AchievementSaveData& state)
    : _condition(condition), _state(state) {}

void ConditionTracker::Subscribe() {
    _condition.Bind(*this);
}

void ConditionTracker::Unsubscribe() {
    // Each child is ended explicitly, as a handler that is still running can keep it alive after
    // the list is cleared.
    for (const auto& tracker : _subTrackers) tracker->Unsubscribe();
    _subTrackers.clear();
    EndLifetime();
}

void ConditionTracker::Track(AchievementCondition& subCondition) {
    _subTrackers.emplace_back(std::make_shared<ConditionTracker>(subCondition, _state))->Subscribe();
}

}  // namespace game
