/*
 * Passes game happenings from the code that causes them to whoever listens. A caller uses a static
 * Trigger method, which raises the matching event with its arguments unchanged, and conditions
 * attach to the events when they are bound. The events are inline statics, so the whole program
 * shares one of each and no object is needed.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace game {

// Declarations are enough here, because items and cards travel as pointers and a scoped enum can
// be passed by value without its list of names.
class CollectableCard;
class Item;
class TradableBase;
enum class EquipmentType;
enum class SkillName;

/// The hub of the game events that achievement conditions listen to. It decides nothing and keeps nothing.
class EventManager {
public:
    static inline engine::Event<const TradableBase*, float> OnTradableSpent;
    static inline engine::Event<const CollectableCard*, int> OnCardTierUpdated;
    // The float is an increase that the listening condition adds to its number, unlike the trigger
    // by value below, whose float is compared as it stands.
    static inline engine::Event<const std::string&, float> OnCustomAchievementCounterIncrease;
    /// The time credited, and whether it came from a time skip.
    static inline engine::Event<engine::TimeSpan, bool> OnOfflineTimeCollected;
    // Only the slot is sent, so a listener has to look up the worn item itself.
    static inline engine::Event<EquipmentType> OnItemEquipped;
    // DamageDealtCondition keeps the largest single raise, so hits merged into one raise would
    // count as one larger hit.
    static inline engine::Event<float> OnDamageDealt;
    // PlayTimeCondition counts one second for each raise, so the pace of raising sets the pace of
    // play time.
    static inline engine::Event<> OnSecondPassed;
    static inline engine::Event<const Item*, int> OnBarSmelted;
    static inline engine::Event<> OnPlayerDeath;
    static inline engine::Event<const std::string&, float> OnCustomAchievementTriggerByValue;
    /// The unique name of the enemy's card, and the number of kills.
    static inline engine::Event<const std::string&, int> OnEnemyKilled;
    static inline engine::Event<SkillName, int> OnSkillLeveled;

    static void TriggerTradableSpent(const TradableBase* tradable, float amount) {
        OnTradableSpent.Raise(tradable, amount);
    }
    static void TriggerCardTierUpdated(const CollectableCard* card, int tier) { OnCardTierUpdated.Raise(card, tier); }
    static void TriggerCustomAchievementCounter(const std::string& id, float amount) {
        OnCustomAchievementCounterIncrease.Raise(id, amount);
    }
    static void TriggerOfflineTimeCollected(engine::TimeSpan time, bool isTimeskip) {
        OnOfflineTimeCollected.Raise(time, isTimeskip);
    }
    static void TriggerItemEquipped(EquipmentType equipmentType) { OnItemEquipped.Raise(equipmentType); }
    static void TriggerDamageDealt(float damage) { OnDamageDealt.Raise(damage); }
    static void TriggerSecondPassed() { OnSecondPassed.Raise(); }
    static void TriggerBarSmelted(const Item* item, int amount) { OnBarSmelted.Raise(item, amount); }
    static void TriggerPlayerDead() { OnPlayerDeath.Raise(); }
    // The id is what CustomTriggerByValueCondition compares with its valueName.
    static void TriggerCustomAchievementTriggerValue(const std::string& id, float value) {
        OnCustomAchievementTriggerByValue.Raise(id, value);
    }
    // Several kills may be reported at once: an amount of 5 advances a kill condition by 5.
    static void TriggerOnEnemyKilled(const std::string& uniqueName, int amount) {
        OnEnemyKilled.Raise(uniqueName, amount);
    }
    static void TriggerSkillLeveled(SkillName skill, int level) { OnSkillLeveled.Raise(skill, level); }
};

}  // namespace game
