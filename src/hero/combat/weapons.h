#pragma once

#include "engine/scene/component.h"
#include "hero/damage/attack.h"
#include "hero/movement/interactable.h"
#include "hero/view/weapon_pose.h"

namespace engine {
class Collider;
}

namespace game {

enum class Clip;

/// A physical attack with the local hero's stats.
std::shared_ptr<Attack> MakeHeroAttack(float damage, float multiplier);

/// One kind of weapon or tool among the hero's children, with its way of swinging.
class WeaponState : public engine::Component, public IAttack {
public:
    void Describe(engine::Fields& fields) override;

    std::shared_ptr<Attack> CreateAttack() override;
    /// The `WeaponPose` that shows it.
    virtual int GetWeaponType() const = 0;
    /// One swing. Unless overridden, a wind-up and then a direct hit.
    virtual engine::Routine DoAttack(engine::Handle<IAutoAttackable> receiver);
    float MaxRange() const { return maxRange; }

    float additionalDamage = 0;
    float damageMultiplier = 1;
    /// Seconds from the swing's sound to its hit.
    float timeBeforeStart = 0;
    /// Seconds for which a hit box stays on.
    float activeTime = 0;
    Clip soundEffect{};
    float maxRange = 0;

protected:
    engine::Routine WindUp();
};

class UnarmedWeapon : public WeaponState {
public:
    int GetWeaponType() const override { return weapon_pose::Unarmed; }
};

class OneHandSwordWeapon : public WeaponState {
public:
    int GetWeaponType() const override { return weapon_pose::Sword; }
};

/// Looses an arrow, which delivers the attack when it arrives.
class BowWeapon : public WeaponState {
public:
    int GetWeaponType() const override { return weapon_pose::Bow; }
    engine::Routine DoAttack(engine::Handle<IAutoAttackable> receiver) override;
};

/// Hits from afar, with a burst on the target.
class StaffWeapon : public WeaponState {
public:
    int GetWeaponType() const override { return weapon_pose::Staff; }
    engine::Routine DoAttack(engine::Handle<IAutoAttackable> receiver) override;
};

/// Hits every enemy in its hit box, which is tagged "Attack".
class TwoHandSwordWeapon : public WeaponState {
public:
    void Describe(engine::Fields& fields) override;
    int GetWeaponType() const override { return weapon_pose::Longsword; }
    engine::Routine DoAttack(engine::Handle<IAutoAttackable> receiver) override;

private:
    engine::Handle<engine::Collider> collider2D;
};

/// Carries no attack: the node that it strikes works out the damage.
class GatheringTool : public WeaponState {
public:
    std::shared_ptr<Attack> CreateAttack() override { return nullptr; }
};

class PickaxeWeapon : public GatheringTool {
public:
    int GetWeaponType() const override { return weapon_pose::Pickaxe; }
};

class AxeWeapon : public GatheringTool {
public:
    int GetWeaponType() const override { return weapon_pose::Axe; }
};

/// The hero's bare reach: the width of the box collider on its object, and how far ahead a moving target is judged.
class PlayerMeleeSwing : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float timeBeforeStart = 0;
};

}  // namespace game
