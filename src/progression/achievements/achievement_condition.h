#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/event.h"

namespace game {

class ConditionTracker;
struct AchievementSaveData;

struct ConditionProgress {
    float current = 0;
    float required = 1;

    bool operator==(const ConditionProgress&) const = default;
};

/// What an achievement tier asks for. What has happened so far is in the achievement's record, or in the game itself.
class AchievementCondition : public engine::Asset {
public:
    /// Raised after every change that a tracker makes or notices for this condition.
    engine::Event<> OnUpdated;

    /// The key of its progress in the record. Conditions of one kind share it, so progress carries from tier to tier.
    virtual std::string ConditionId() const = 0;
    /// Unless overridden: the progress has reached what is required.
    virtual bool IsMet(const AchievementSaveData& state) const;
    virtual ConditionProgress GetProgress(const AchievementSaveData& state) const = 0;
    /// Has the tracker listen to the events that move this condition.
    virtual void Bind(ConditionTracker&) {}

protected:
    float Stored(const AchievementSaveData& state) const;
    /// Stores the progress and raises `OnUpdated`.
    void Store(AchievementSaveData& state, float progress);
    void Advance(AchievementSaveData& state, float amount) { Store(state, Stored(state) + amount); }
};

/// A condition that is either met or not, with no steps in between.
class YesOrNoCondition : public AchievementCondition {
public:
    bool IsMet(const AchievementSaveData& state) const override = 0;
    ConditionProgress GetProgress(const AchievementSaveData& state) const final {
        return {IsMet(state) ? 1.f : 0.f, 1};
    }
};

}  // namespace game
