#pragma once

#include <vector>

#include "progression/achievements/achievement_condition.h"

// The conditions that store nothing, because they can read their answer from the game.

namespace game {

class CardSet;
class CollectableCard;
class EnemyCard;
class EquippableItem;
enum class EnhancementType;
enum class EquipmentType;
enum class SkillName;

/// The current hero's kills, of one enemy or of all.
class TotalKillsCondition : public AchievementCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "total-kills"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    bool _allEnemies = false;
    EnemyCard* _enemy = nullptr;
    int _amount = 0;
};

class LevelCondition : public AchievementCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "level-condition"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    SkillName _skillName{};
    int _level = 0;
};

/// The levels of all enhancements of one type, summed.
class EnhancementCountCondition : public AchievementCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "EnhancementCount"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    EnhancementType _enhancementType{};
    int _amount = 0;
};

/// A slot holds one of the listed items at some level or, without `shouldHaveItem`, is empty.
class EquipCondition : public YesOrNoCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "EquipCondition"; }
    bool IsMet(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    EquipmentType _equipmentType{};
    bool _shouldHaveItem = false;
    std::vector<EquippableItem*> _equipmentList;
    int _minEnhancementLevel = 0;
};

NAMED_ENUM(CardFilterType, Any, CardList, SetList);

/// Any card, or every one of some cards or sets, has reached a tier.
class CardCollectCondition : public YesOrNoCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "CardCollect"; }
    bool IsMet(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    std::vector<CollectableCard*> ListedCards() const;

    CardFilterType _filter = CardFilterType::Any;
    std::vector<CollectableCard*> _cardsToCheck;
    std::vector<CardSet*> _setsToCheck;
    int _minTier = 0;
};

class PetOwnCondition : public AchievementCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "pet-own-condition"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    int _petAmount = 0;
    int _minPetLevel = 0;
};

class TowerFloorCondition : public AchievementCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "tower-floor-condition"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;

private:
    int _floor = 0;
};

/// The main hero has been to a scene. It raises no update.
class SceneVisitedCondition : public YesOrNoCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "scene_visited"; }
    bool IsMet(const AchievementSaveData& state) const override;

private:
    std::string _sceneName;
};

}  // namespace game
