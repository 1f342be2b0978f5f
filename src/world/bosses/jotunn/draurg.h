#pragma once

#include "world/enemies/enemy_npc_controller.h"

namespace game::jotunn {

/// A walking geode. Once it has touched the hero it explodes, however far the hero runs, unless it is killed first.
class Draurg : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;

    /// Falls to that place, and then starts walking.
    void Spawn(engine::Vec2 position) { StartRoutine(Land(position)); }

    std::string_view ContactTag() const override { return {}; }
    void OnTriggerEnter(engine::Collider& other) override;

    float explodeTimer = 0;
    /// A share of the hero's maximum health.
    float explodeAttack = 0;

private:
    void FixedUpdate() override;
    void OnDeath() override { _explosion.Stop(); }
    engine::Routine Land(engine::Vec2 position);
    engine::Routine Explode();

    engine::RoutineHandle _explosion;
    bool _exploding = false, _spawned = false;
};

}  // namespace game::jotunn
