#pragma once

#include <memory>

#include "economy/stats/stat_map.h"

namespace game {

/// One hit on its way to an `AttackReceiver`. It reads the attacker's stats when it arrives.
class Attack {
public:
    Attack(SharedStats stats, float attackDamage, float damagePercent)
        : AttackDamage(attackDamage), DamagePercent(damagePercent), Stats(std::move(stats)) {}
    virtual ~Attack() = default;

    /// Before the target's defences.
    virtual float GetDamage(bool crit) const = 0;
    virtual float GetReducedDamage(float damage, const StatMap<Stat>& target) const = 0;
    /// 0 for an attack without stats.
    virtual float GetStat(Stat stat) const;

    float AttackDamage;
    /// 1 is 100 %.
    float DamagePercent;
    SharedStats Stats;
};

/// An attack that grows with one stat of the attacker and is lessened by one defence of the target.
class DefendedAttack : public Attack {
public:
    float GetDamage(bool crit) const override;
    float GetReducedDamage(float damage, const StatMap<Stat>& target) const override;

protected:
    DefendedAttack(SharedStats stats, float attackDamage, float damagePercent, Stat power, Stat defence)
        : Attack(std::move(stats), attackDamage, damagePercent), _power(power), _defence(defence) {}

private:
    Stat _power, _defence;
};

class PhysicalAttack : public DefendedAttack {
public:
    PhysicalAttack(SharedStats stats, float damage, float damagePercent)
        : DefendedAttack(std::move(stats), damage, damagePercent, Stat::PAtk, Stat::PDef) {}
};

class MagicAttack : public DefendedAttack {
public:
    MagicAttack(SharedStats stats, float attackDamage, float damagePercent)
        : DefendedAttack(std::move(stats), attackDamage, damagePercent, Stat::MAtk, Stat::Mdef) {}
};

/// Takes a fraction of the target's maximum health, whatever its defences.
class PercentAttack : public Attack {
public:
    PercentAttack(SharedStats stats, float percentDamage) : Attack(std::move(stats), percentDamage, 0) {}
    float GetDamage(bool) const override { return 0; }
    float GetReducedDamage(float damage, const StatMap<Stat>& target) const override;
};

/// A fixed amount, whatever the target's defences.
class FlatAttack : public Attack {
public:
    explicit FlatAttack(float attackDamage) : Attack(nullptr, attackDamage, 0) {}
    float GetDamage(bool) const override { return AttackDamage; }
    float GetReducedDamage(float, const StatMap<Stat>&) const override { return AttackDamage; }
};

/// Whatever can hit.
class IAttack {
public:
    virtual ~IAttack() = default;
    virtual std::shared_ptr<Attack> CreateAttack() = 0;
};

/// Whatever can be hurt. It sits on the same object as its `AttackReceiver`.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual SharedStats GetStats() = 0;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace game
