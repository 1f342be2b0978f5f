#pragma once

#include "engine/core/object.h"

namespace game {

class GrowthRate;
class PlayerStatsCollectionService;
enum class CurrencyType;
enum class EnhancementType;
enum class SkillName;
enum class Stat;

/// A level and the experience towards the next. Each level up to a limit gives a point for the skill's talents.
class Skill : public engine::Object {
public:
    static constexpr int TalentPointReward = 1, MinimumLevelForTalentPoint = 2, MaximumLevelForTalentPoint = 162;

    SkillName Name() const { return _name; }
    void AddExperience(float amount);
    void CheckIfLevelUp();
    float GetNextLevelExperience() const;
    /// A fraction.
    float GetCurrentPercent() const { return currentXp / GetNextLevelExperience(); }

    /// Resets the skill's talents when their points do not match its level.
    void RecalculateRewards();
    virtual void UpdateLevelBonuses(PlayerStatsCollectionService&) {}

    float currentXp = 0;
    int currentLevel = 1;

protected:
    Skill(SkillName name, CurrencyType points, EnhancementType talents);

    virtual void GiveLevelRewards();
    virtual void ResetTalents();

private:
    bool CanLevelUp() const;
    void AnnounceLevelUp() const;

    SkillName _name;
    CurrencyType _points;
    EnhancementType _talents;
    const GrowthRate& _growthRateConfig;
};

class CombatSkill : public Skill {
public:
    CombatSkill();

private:
    void GiveLevelRewards() override;
    void ResetTalents() override;
};

/// A skill whose every level adds attack, by the value of a stat.
class GatheringSkill : public Skill {
public:
    void UpdateLevelBonuses(PlayerStatsCollectionService& stats) override;

protected:
    GatheringSkill(SkillName name, CurrencyType points, EnhancementType talents, Stat attackPerLevel)
        : Skill(name, points, talents), _attackPerLevel(attackPerLevel) {}

private:
    Stat _attackPerLevel;
};

class MiningSkill : public GatheringSkill {
public:
    MiningSkill();
};

class WoodcuttingSkill : public GatheringSkill {
public:
    WoodcuttingSkill();
};

}  // namespace game
