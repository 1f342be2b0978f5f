/*
 * Replaces the usual damage rules for the Easter level. The receiver swaps an incoming attack for
 * one built on the event stats, rolls for a crit, deals the damage and then starts the immunity
 * that turns away the next hits.
 */
#include "world/events/easter_attack.h"

#include "economy/stats/stats_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "ports/floating_text.h"

namespace game {

float EasterAttack::GetDamage(bool crit) const {
    const float damage = StatsManager::GetValue(EventStat::EasterDamage);
    return crit ? damage * GetStat(Stat::CritDamage) : damage;
}

float EasterAttack::GetStat(Stat stat) const {
    if (stat == Stat::CritChance) return StatsManager::GetValue(EventStat::EasterCritChance);
    if (stat == Stat::CritDamage) return StatsManager::GetValue(EventStat::EasterCritDamage);
    return 0;
}

void EasterAttackReceiver::Recieve(const std::shared_ptr<Attack>& incoming) {
    if (IsImmune) return;
    if (!Damagable) return engine::Log::Error("_damagable is null");

    EasterAttack easterAttack;
    // A flat attack keeps its own numbers; of the others, only the fact that they hit matters.
    const Attack& attack = dynamic_cast<const FlatAttack*>(incoming.get()) ? *incoming : easterAttack;
    // A chance of 0.25 crits on rolls up to 0.25.
    const HitResult result =
        attack.GetStat(Stat::CritChance) >= engine::Random::Value() ? HitResult::Crit : HitResult::Hit;
    const float damage = CalculateDamage(result, attack);
    // Such a weak hit does no harm and starts no immunity either.
    if (damage < 1) return;

    Damagable->TakeDamage(damage);
    StartImmunity();
    if (IFloatingText::Instance)
        IFloatingText::Instance->Show(AttackResult{result, damage}, GetObject(), {0, 3}, false);
}

}  // namespace game
