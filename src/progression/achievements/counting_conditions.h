#pragma once

#include <vector>

#include "progression/achievements/achievement_condition.h"

// The conditions that keep a number of their own in the achievement's record.

namespace game {

class EnemyCard;
class Item;
class TradableBase;
enum class EnhanceEquipmentType;
enum class EnhanceResult;
struct ItemDetail;

/// Met when the stored number reaches `Required`.
class CountingCondition : public AchievementCondition {
public:
    ConditionProgress GetProgress(const AchievementSaveData& state) const override {
        return {Stored(state), Required()};
    }

protected:
    virtual float Required() const { return _amount; }

    float _amount = 1;
};

/// Kills of one enemy, by any hero.
class MobKillCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "MobKill"; }
    void Bind(ConditionTracker& tracker) override;

private:
    EnemyCard* _monster = nullptr;
};

class SmeltedBarsCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "smeltery"; }
    void Bind(ConditionTracker& tracker) override;

private:
    bool _specifyBar = false;
    std::vector<Item*> _bars;
};

class SpendTradableCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "SpendTradable"; }
    void Bind(ConditionTracker& tracker) override;

private:
    std::vector<TradableBase*> _tradable;
};

/// The largest single hit.
class DamageDealtCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "MaxDamageDealt"; }
    void Bind(ConditionTracker& tracker) override;
};

class DieCondition : public CountingCondition {
public:
    std::string ConditionId() const override { return "die"; }
    void Bind(ConditionTracker& tracker) override;
};

/// It is configured in minutes and counts seconds.
class PlayTimeCondition : public CountingCondition {
public:
    static constexpr char Id[] = "playtime";

    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return Id; }
    void Bind(ConditionTracker& tracker) override;

private:
    float Required() const override { return _amount * 60; }
};

/// Time away, without time skips. It counts minutes and is judged in whole days.
class OfflineTimeCollected : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "OfflineTime"; }
    ConditionProgress GetProgress(const AchievementSaveData& state) const override;
    void Bind(ConditionTracker& tracker) override;
};

/// The sum of what the game has added to a named counter.
class CustomCounterCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return _conditionId; }
    void Bind(ConditionTracker& tracker) override;

private:
    std::string _conditionId;
};

NAMED_ENUM(CompareEnum, More, Less, MoreOrEqual, LessOrEqual, Equal);

/// Met for good once the game has reported a named value that passes the comparison.
class CustomTriggerByValueCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "CustomTriggerByValue"; }
    void Bind(ConditionTracker& tracker) override;

private:
    bool Check(const std::string& name, float value) const;

    std::string _valueName;
    CompareEnum _compare = CompareEnum::More;
    float _neededValue = 0;
};

/// Successes or failures at the enhancing station: their number or, with `trackLevel`, the highest level among them.
class EnhanceResultCondition : public CountingCondition {
public:
    void Describe(engine::Fields& fields) override;
    std::string ConditionId() const override { return "Enhance Result"; }
    void Bind(ConditionTracker& tracker) override;

private:
    float Required() const override { return _trackLevel ? static_cast<float>(_minEnhancementLevel) : _amount; }
    bool Counts(const ItemDetail& stack, EnhanceResult result) const;

    bool _typeMatters = false;
    EnhanceEquipmentType _enhanceType{};
    bool _shouldSucceed = false;
    int _minEnhancementLevel = 0;
    bool _trackLevel = false;
};

}  // namespace game
