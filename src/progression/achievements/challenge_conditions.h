#pragma once

#include <vector>

#include "progression/achievements/achievement_condition.h"

namespace game {

class EnemyCard;

/// A boss dies in a visit that began without armour, and in which none was put on.
class KillBossWithoutArmorCondition : public YesOrNoCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override;
    bool IsMet(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    bool Flag(const AchievementSaveData& state, const char* suffix) const;
    void SetFlag(AchievementSaveData& state, const char* suffix, bool value) const;
    bool IsUnarmouredVisit(const AchievementSaveData& state) const;

    EnemyCard* _boss = nullptr;
};

/// Some scenes are entered one after the other within a time limit. An attempt is not saved, and a finished one counts
/// only until the next change of scene.
class ZoneOrderCondition : public AchievementCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "zone-order"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    bool IsRunning() const { return _currentIndex > 0 && _currentIndex < _sceneSequence.size(); }
    void HandleSceneLoaded(const std::string& scene);
    void HandleSecondPassed();

    std::vector<std::string> _sceneSequence;
    int _timeLimitSeconds = 0;
    std::size_t _currentIndex = 0;
    int _elapsedTime = 0;
};

}  // namespace game
