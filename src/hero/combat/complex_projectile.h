#pragma once

#include "engine/scene/prefab.h"
#include "hero/combat/projectile.h"

namespace engine {
class Animator;
}

namespace game {

/// A launcher: shows a muzzle flash, fires one `Projectile` for the hero, and shows an explosion where that ends.
class ComplexProjectile : public engine::Component {
public:
    struct Settings {
        float flatDamage = 0, damageMultiplier = 1, additionalDamage = 0, speed = 0, maxRange = 0;
        int maxTargets = 0;
        bool isMagic = false;
    };

    void Describe(engine::Fields& fields) override;

    void ConfigureProjectile(const Settings& settings) { _settings = settings; }
    void Cast(const engine::GameObject& caster);

private:
    engine::Routine StartProjectileWithDelay(float seconds);
    void OnProjectileDestroyed(engine::Vec2 position);

    engine::Template<Projectile> projectilePrefab;
    /// The muzzle flash.
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> shootPoint;
    engine::Prefab* explosionEffectPrefab = nullptr;
    Settings _settings;
    float _direction = 1;
};

}  // namespace game
