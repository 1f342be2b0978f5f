/*
 * Turns game events into a number stored in the achievement's record, which is then measured
 * against a requirement. In Describe a condition names its configurable fields, and in Bind it
 * registers a handler with the tracker. The handler filters the event and then either calls
 * Advance to add to the number or Store to replace it. Sums such as kills use Advance, while
 * maxima and one-time facts use Store. GetProgress in the base class pairs the stored number with
 * Required, so a handler must store in the unit that Required returns.
 */
#include "progression/achievements/counting_conditions.h"

#include "economy/enhancing/enhance_station_service.h"
#include "economy/items/equippable_item.h"
#include "foundation/save/account_models.h"
#include "progression/achievements/condition_tracker.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/enemy_card.h"
#include "progression/contains.h"

namespace game {

namespace {

using State = AchievementSaveData;

// Differences below this count as equal: 1.005 matches a needed value of 1, and 1.01 does not.
constexpr double EqualTolerance = 0.006;

// Drops the unfinished day: 2879 minutes give 1 and 2880 give 2.
float WholeDays(float minutes) {
    return std::floor(minutes / 60 / 24);
}

}  // namespace

void MobKillCondition::Describe(engine::Fields& fields) {
    fields.Required("monster", _monster);
    fields("amount", _amount);
}

void MobKillCondition::Bind(ConditionTracker& tracker) {
    // The event carries a name and not a card, so the match is by unique name. The card is
    // dereferenced at each report, which is why the field is required.
    tracker.Listen(EventManager::OnEnemyKilled, [this](State& state, const std::string& name, int kills) {
        if (name == _monster->UniqueName()) Advance(state, static_cast<float>(kills));
    });
}

void SmeltedBarsCondition::Describe(engine::Fields& fields) {
    fields("specifyBar", _specifyBar);
    fields("bars", _bars);
    fields("amount", _amount);
}

void SmeltedBarsCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnBarSmelted, [this](State& state, const Item* bar, int count) {
        // Without specifyBar the list is not consulted and every bar counts. With it, an empty
        // list lets nothing count.
        if (!_specifyBar || Contains(_bars, bar)) Advance(state, static_cast<float>(count));
    });
}

void SpendTradableCondition::Describe(engine::Fields& fields) {
    fields.Required("tradable", _tradable);
    fields("amount", _amount);
}

void SpendTradableCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnTradableSpent, [this](State& state, const TradableBase* spent, float amount) {
        if (Contains(_tradable, spent)) Advance(state, amount);
    });
}

void DamageDealtCondition::Describe(engine::Fields& fields) {
    // The inherited _amount holds the size of the hit needed, not a number of hits.
    fields("damageNeeded", _amount);
}

void DamageDealtCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnDamageDealt, [this](State& state, float damage) {
        // Keeps a maximum and not a sum: hits of 40, 25 and 60 leave 40, 40 and then 60.
        if (damage > Stored(state)) Store(state, damage);
    });
}

void DieCondition::Bind(ConditionTracker& tracker) {
    // Storing 1 instead of adding keeps the number at 1 however many deaths follow, which matches
    // the default _amount.
    tracker.Listen(EventManager::OnPlayerDeath, [this](State& state) { Store(state, 1); });
}

void PlayTimeCondition::Describe(engine::Fields& fields) {
    fields("requiredMinutes", _amount);
}

void PlayTimeCondition::Bind(ConditionTracker& tracker) {
    // Each raise adds one second, while Required turns the configured minutes into seconds: 30
    // minutes need 1800 raises.
    tracker.Listen(EventManager::OnSecondPassed, [this](State& state) { Advance(state, 1); });
}

void OfflineTimeCollected::Describe(engine::Fields& fields) {
    fields("minutes", _amount);
}

ConditionProgress OfflineTimeCollected::GetProgress(const State& state) const {
    // Both sides are rounded down to days, so 4000 stored minutes against 4320 show as 2 of 3, and
    // a requirement of 2000 is judged as 1 day.
    return {WholeDays(Stored(state)), WholeDays(_amount)};
}

void OfflineTimeCollected::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnOfflineTimeCollected, [this](State& state, engine::TimeSpan time, bool isTimeskip) {
        // Minutes are stored with their fraction and rounded only in GetProgress, so short
        // absences add up to a day.
        if (!isTimeskip) Advance(state, static_cast<float>(time.TotalMinutes()));
    });
}

void CustomCounterCondition::Describe(engine::Fields& fields) {
    fields.Required("conditionId", _conditionId);
    fields("amount", _amount);
}

void CustomCounterCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnCustomAchievementCounterIncrease,
                   [this](State& state, const std::string& id, float increase) {
                       // The same id is returned by ConditionId, so changing it changes both the
                       // counter listened to and the condition's own id.
                       if (id == _conditionId) Advance(state, increase);
                   });
}

void CustomTriggerByValueCondition::Describe(engine::Fields& fields) {
    fields.Required("valueName", _valueName);
    fields("compare", _compare);
    fields("neededValue", _neededValue);
}

void CustomTriggerByValueCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnCustomAchievementTriggerByValue,
                   [this](State& state, const std::string& name, float value) {
                       // Nothing here writes 0 back, so a later value that fails the comparison
                       // does not undo the result.
                       if (Check(name, value)) Store(state, 1);
                   });
}

bool CustomTriggerByValueCondition::Check(const std::string& name, float value) const {
    // Reports of other values share this event and must be turned away before their number is
    // compared.
    if (name != _valueName) return false;
    switch (_compare) {
        case CompareEnum::More: return value > _neededValue;
        case CompareEnum::Less: return value < _neededValue;
        case CompareEnum::MoreOrEqual: return value >= _neededValue;
        case CompareEnum::LessOrEqual: return value <= _neededValue;
        case CompareEnum::Equal: return std::abs(static_cast<double>(value) - _neededValue) < EqualTolerance;
    }
    // Reached only when _compare holds a number outside the enum, since every named case returns.
    throw std::out_of_range("Unknown comparison");
}

void EnhanceResultCondition::Describe(engine::Fields& fields) {
    fields("typeMatters", _typeMatters);
    fields("enhanceType", _enhanceType);
    fields("shouldSucceed", _shouldSucceed);
    fields("minEnhancementLevel", _minEnhancementLevel);
    fields("amount", _amount);
    fields("trackLevel", _trackLevel);
}

void EnhanceResultCondition::Bind(ConditionTracker& tracker) {
    // This event belongs to the service's instance, unlike the static ones of EventManager, so the
    // service must exist before Bind runs.
    tracker.Listen(EnhanceStationService::Instance->OnEnhanceAttempted,
                   [this](State& state, const std::shared_ptr<ItemDetail>& stack, EnhanceResult result) {
                       if (!Counts(*stack, result)) return;
                       const auto level = static_cast<float>(stack->EnhancementLevel);
                       // With _trackLevel the highest level is kept: 3, 5 and 4 leave 5, and
                       // Required returns the minimum level. Otherwise attempts at or above the
                       // minimum are counted: with a minimum of 5, levels 4, 5 and 7 add 2.
                       if (_trackLevel && level > Stored(state)) Store(state, level);
                       if (!_trackLevel && stack->EnhancementLevel >= _minEnhancementLevel) Advance(state, 1);
                   });
}

bool EnhanceResultCondition::Counts(const ItemDetail& stack, EnhanceResult result) const {
    // Any result other than Success counts as a failure, so with _shouldSucceed off all of those
    // pass.
    if ((result == EnhanceResult::Success) != _shouldSucceed) return false;
    if (!_typeMatters) return true;
    // An item that is not upgradable gives null here and is turned away, but only when the type
    // matters.
    const auto* gear = dynamic_cast<const UpgradableItem*>(stack.Item);
    return gear && EnhanceStationService::GetEnhanceEquipmentType(*gear) == _enhanceType;
}

}  // namespace game
