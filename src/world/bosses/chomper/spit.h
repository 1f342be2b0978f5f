#pragma once

#include "hero/combat/projectile.h"
#include "world/bosses/strikes.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {
class BaseStatsCollection;
}

namespace game::chomper {

class ChomperBoss;

/// A spit guy's shot, which hits with the Chomper's stats.
class SpitProjectile : public Projectile {
public:
    std::shared_ptr<Attack> CreateAttack() override;

private:
    void Awake() override;

    SharedStats _stats;
};

/// The seedling that patrols and shoots. Its death ends the gas.
class SpitGuy : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

private:
    void Awake() override;
    void Update() override;
    float DieTime() const override { return 0; }
    engine::Routine AnimateDeath() override;
    void OnDeath() override;
    engine::Routine Shoot();

    engine::Template<Projectile> _projectile;
    BaseStatsCollection* _stats = nullptr;
    engine::Handle<engine::GameObject> _projectileSpawnPoint;
    engine::Handle<ChomperBoss> _boss;
    float _cd = 0;
};

/// Hurts in flight, and becomes a spit guy where it meets the ground.
class SpitBall : public MagicStrike, public engine::IContactListener {
public:
    void Describe(engine::Fields& fields) override;

    std::string_view ContactTag() const override { return "Ground"; }
    void OnTriggerEnter(engine::Collider&) override { LandAs(*_spitGuy.Get(), GetObject()); }

private:
    engine::Template<SpitGuy> _spitGuy;
};

}  // namespace game::chomper
