/*
 * Moves the bow's arrows and plays the staff's bursts, both borrowed from pools and handed back
 * when done. An arrow heads for its target's current position each frame, so it follows a moving
 * target, and delivers its attack on arrival. Whoever takes one must set its target and attack
 * before its next update, because without a target it goes straight back.
 */
#include "hero/combat/weapon_effects.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/render/sprite_renderer.h"
#include "hero/view/cosmetic_controllers.h"

namespace game {

void ArrowProjectile::Describe(engine::Fields& fields) {
    fields("speed", speed);
}

void ArrowProjectile::Awake() {
    _spriteRenderer = &RequireComponent<engine::SpriteRenderer>();
}

void ArrowProjectile::SetSkin(const ArrowSkin* skin) {
    if (skin && skin->arrowSprite) _spriteRenderer->sprite = skin->arrowSprite;
}

void ArrowProjectile::Update() {
    if (!Target) return ReturnToPool();
    const engine::Vec2 destination = Target->Position() + FlightOffset;
    SetPosition(engine::MoveTowards(Position(), destination, speed * engine::Time::Delta()));
    const engine::Vec2 rest = destination - Position();
    // Flipping both axes amounts to a half turn, so the sprite points left when the way ahead
    // leads left.
    _spriteRenderer->flipX = _spriteRenderer->flipY = rest.Normalized().x < 0;
    if (rest.Length() < 0.01f) Hit();
}

void ArrowProjectile::Hit() {
    Target->ReceiveAttack(Attack);
    ReturnToPool();
}

void ArrowProjectile::ReturnToPool() {
    Target = nullptr;
    // Lets go of the shared attack, so that an idle arrow doesn't keep it alive.
    Attack = nullptr;
    ObjectPoolFactory::GetPool<ArrowProjectile>().ReturnObject(*this);
}

void SkillVisualEffect::OnEnable() {
    StartRoutine(PlayDefaultAnimationAndDestroy());
}

engine::Routine SkillVisualEffect::PlayDefaultAnimationAndDestroy() {
    auto& animator = RequireComponent<engine::Animator>();
    animator.Restart();
    co_await engine::Seconds(animator.StateLength());
    ObjectPoolFactory::GetPool<SkillVisualEffect>().ReturnObject(*this);
}

}  // namespace game
