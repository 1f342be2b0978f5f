#pragma once

#include <optional>

#include "economy/items/weapon_type.h"
#include "hero/combat/weapons.h"

namespace game {

class PlayerAnimation;

/// Swings the hero's current weapon, once on request or on and on, never more often than the attack speed allows.
class AutoAttacker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Chooses the default weapon; none is bare fists. Throws `std::out_of_range` for a value that is no weapon kind.
    void ApplyWeapon(std::optional<WeaponType> type);
    /// The weapon also becomes current, unless a tool is in hand.
    template <class Weapon>
    void SetDefaultAttack() {
        SetDefaultAttack(GetComponentInChildren<Weapon>());
    }
    template <class Weapon>
    void SetAttack() {
        if (Weapon* weapon = GetComponentInChildren<Weapon>()) SetAttack(weapon);
    }
    void ReturnToDefaultAttack();

    /// One swing, if it is time for one.
    void DoAttack(IAutoAttackable* receiver);
    /// Swings until `StopAttacking`.
    void StartAttacking(IAutoAttackable* receiver, float attackSpeed);
    /// Ends the series, if there is one, and with it the hero's target. A requested swing under way ends too, so that
    /// it cannot land on a target that is taken away with it.
    void StopAttacking();

    float AttackRange() const { return currentAttack->MaxRange(); }

    /// Takes the attack speed from the event's stats.
    bool isEaster = false;
    /// Seconds for which targeting pauses, until the next swing is due.
    float AttackTimerByTarget = 0;
    bool IsSwinging = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;
    void SetDefaultAttack(WeaponState* weapon);
    void SetAttack(WeaponState* weapon);
    engine::Routine Swing(engine::Handle<IAutoAttackable> receiver, float attackSpeed);
    engine::Routine SwingForever(engine::Handle<IAutoAttackable> receiver, float attackSpeed);

    engine::Handle<WeaponState> currentAttack, defaultAttack;
    engine::Handle<PlayerAnimation> _playerAnimation;
    float _attackTimer = 0;
    engine::RoutineHandle _coroutine, _swing;
};

}  // namespace game
