#pragma once

#include <string>

#include "economy/trading/unlock_trigger_base.h"

// The kinds of unlock condition. Content names them "Unlocks.LevelTrigger" and so on.
namespace game {
class Achievement;
class EnemyCard;
class EnhancementConfig;
class Experience;
class QuestConfig;
}  // namespace game

namespace game::unlocks {

/// A tier of an achievement.
class AchievementAcquiredTrigger : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override { return conditionString; }
    bool IsUnlocked() const override;

    Achievement* achievement = nullptr;
    int tier = 0;
    std::string conditionString;
};

/// Any level of an enhancement.
class EnhancementAcquiredTrigger : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override { return {}; }
    bool IsUnlocked() const override;

    EnhancementConfig* enhancement = nullptr;
};

/// The current hero's level in a skill.
class LevelTrigger : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override { return std::to_string(level); }
    engine::Sprite* Sprite() const override;
    bool IsUnlocked() const override;

    Experience* skill = nullptr;
    int level = 0;
};

/// The current hero's kills of one enemy.
class MobKill : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override;
    bool IsUnlocked() const override;

    EnemyCard* monster = nullptr;
    int numberOfMonsters = 1;
};

/// A claimed story quest.
class QuestTrigger : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override { return "Quest"; }
    bool IsUnlocked() const override;

    QuestConfig* quest = nullptr;
};

/// A scene that the current hero has been to.
class SceneVisitedTrigger : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override { return mobName; }
    bool IsUnlocked() const override;

    std::string scene;
    /// What the player knows the place by.
    std::string mobName;
};

/// A completed floor of the tower.
class TowerLevelTrigger : public UnlockTriggerBase {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionFormatted() const override { return "Floor " + std::to_string(level); }
    bool IsUnlocked() const override;

    int level = 0;
};

}  // namespace game::unlocks
