/*
 * Works out a hit's damage from the attacker's stats, then what the target's stats leave of it.
 */
#include "hero/damage/attack.h"

namespace game {

float Attack::GetStat(Stat stat) const {
    const bool known = Stats && Stats->Find(stat);
    return known ? Stats->GetValue(stat) : 0;
}

float DefendedAttack::GetDamage(bool crit) const {
    // Power 20 and damage 5 at 2 give 50, or 75 with a critical damage of 1.5.
    const float damage = (GetStat(_power) + AttackDamage) * DamagePercent;
    return crit ? damage * GetStat(Stat::CritDamage) : damage;
}

float DefendedAttack::GetReducedDamage(float damage, const StatMap<Stat>& target) const {
    CharacterStat* reduction = target.Find(Stat::IncomingDamageReduction);
    // Damage 50 against defence 10 and a reduction of 0.25 leaves 40 * 0.75 = 30.
    return (damage - target.GetValue(_defence)) * (reduction ? 1 - reduction->Value() : 1);
}

float PercentAttack::GetReducedDamage(float, const StatMap<Stat>& target) const {
    return target.GetValue(Stat::MaxHp) * AttackDamage;
}

}  // namespace game
