/*
 * Builds "and", "or" and "not" from one count of the sub-conditions that are met. Binding passes
 * through to the sub-conditions, whose handlers work on the same record, so two of them with one
 * id share a single progress entry.
 */
#pragma once

#include <vector>

#include "progression/achievements/achievement_condition.h"

namespace game {

/// Combines conditions, all against one record. Their updates do not reach its own listeners.
class CompositeAchievementCondition : public YesOrNoCondition {
public:
    void Describe(engine::Fields& fields) override;
    void Bind(ConditionTracker& tracker) override;

    std::vector<AchievementCondition*> subConditions;

protected:
    std::size_t CountMet(const AchievementSaveData& state) const;
};

class AndCondition : public CompositeAchievementCondition {
public:
    std::string ConditionId() const override { return "and-condition"; }
    // An empty list is met, since 0 equals 0.
    bool IsMet(const AchievementSaveData& state) const override { return CountMet(state) == subConditions.size(); }
};

class OrCondition : public CompositeAchievementCondition {
public:
    std::string ConditionId() const override { return "or-condition"; }
    // An empty list is never met here, unlike in `AndCondition`.
    bool IsMet(const AchievementSaveData& state) const override { return CountMet(state) > 0; }
};

/// Never met unless it has exactly one sub-condition.
class NotCondition : public CompositeAchievementCondition {
public:
    std::string ConditionId() const override { return "not-condition"; }
    bool IsMet(const AchievementSaveData& state) const override {
        return subConditions.size() == 1 && CountMet(state) == 0;
    }
};

}  // namespace game
