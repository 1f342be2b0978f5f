#pragma once

#include "hero/damage/attack.h"
#include "hero/damage/attack_receiver.h"

namespace game {

/// A hit in the Easter level, where the hero's event stats count in place of the usual ones, and defences not at all.
class EasterAttack : public Attack {
public:
    EasterAttack() : Attack(nullptr, 0, 0) {}

    float GetDamage(bool crit) const override;
    float GetReducedDamage(float damage, const StatMap<Stat>&) const override { return damage; }
    float GetStat(Stat stat) const override;
};

/// Takes every hit as an `EasterAttack`, except flat ones.
class EasterAttackReceiver : public AttackReceiver {
public:
    void Recieve(const std::shared_ptr<Attack>& attack) override;
};

}  // namespace game
