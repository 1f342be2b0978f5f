/*
 * Plays one shot from muzzle flash to explosion. `Cast` turns the flash and the shoot point to the
 * caster's side, a short routine then launches the projectile, and its end calls back to show the
 * explosion and remove the launcher. Settings must be in place before the delay runs out, since
 * they are read only then.
 */
#include "hero/combat/complex_projectile.h"

#include "engine/animation/animator.h"
#include "hero/hero_service.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float LaunchDelay = 0.1f, ExplosionSeconds = 0.5f;

void MoveToSide(engine::GameObject& object, float side) {
    const Vec2 position = object.LocalPosition();
    // Takes the absolute value first, so repeated casts do not swap sides: -0.5 with side 1 gives
    // 0.5, and stays there.
    object.SetLocalPosition({std::abs(position.x) * side, position.y});
}

}  // namespace

void ComplexProjectile::Describe(engine::Fields& fields) {
    fields.Required("projectilePrefab", projectilePrefab);
    fields("animator", animator);
    fields.Required("shootPoint", shootPoint);
    fields("explosionEffectPrefab", explosionEffectPrefab);
}

void ComplexProjectile::Cast(const engine::GameObject& caster) {
    if (animator) {
        _direction = caster.Scale().x > 0 ? 1.f : -1.f;
        engine::GameObject& muzzle = animator->GetObject();
        MoveToSide(*shootPoint, _direction);
        MoveToSide(muzzle, _direction);
        muzzle.SetScale({_direction, 1});
        // The flash lasts as long as its animation state.
        muzzle.Destroy(animator->StateLength());
    }
    StartRoutine(StartProjectileWithDelay(LaunchDelay));
}

engine::Routine ComplexProjectile::StartProjectileWithDelay(float seconds) {
    co_await engine::Seconds(seconds);
    Projectile& projectile = projectilePrefab.Instantiate(shootPoint->Position(), &GetObject());
    projectile.speed = _settings.speed;
    projectile.flatDamage = _settings.flatDamage;
    projectile.damageMultiplier = _settings.damageMultiplier;
    projectile.additionalDamage = _settings.additionalDamage;
    projectile.maxTargets = _settings.maxTargets;
    projectile.maxRange = _settings.maxRange;

    const Vec2 offset = shootPoint->LocalPosition();
    // The local offset is added to the hero's position at launch, not at the cast, so the shot
    // follows a hero who moved during the delay.
    projectile.Fire(HeroService::Instance->Transform(), offset.x, offset.y);
    projectile.GetObject().AddComponent<ProjectileDestructionHandler>().Initialize(
        [launcher = engine::Handle(this)](Vec2 position) {
            // The projectile may outlive its launcher, in which case no explosion is shown.
            if (launcher) launcher->OnProjectileDestroyed(position);
        });
}

void ComplexProjectile::OnProjectileDestroyed(Vec2 position) {
    if (explosionEffectPrefab) {
        engine::GameObject& explosion = explosionEffectPrefab->Instantiate(position);
        explosion.SetScale({_direction, explosion.Scale().y});
        explosion.Destroy(ExplosionSeconds);
    }
    // One launcher serves one shot, so it goes once its projectile has ended.
    GetObject().Destroy(ExplosionSeconds);
}

}  // namespace game
