/*
 * Lets a geode drop into the arena, walk at the hero and blow up after a touch. Spawn starts Land,
 * and until Land has set _spawned neither walking nor a touch has any effect here. A touch sets
 * _exploding, which ends the walk and starts Explode.
 */
#include "world/bosses/jotunn/draurg.h"

#include "economy/stats/character_stats_collection.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "hero/damage/attack_receiver.h"
#include "hero/hero_service.h"
#include "world/bosses/boss_base.h"

namespace game::jotunn {

void Draurg::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields("explodeTimer", explodeTimer);
    fields("explodeAttack", explodeAttack);
}

engine::Routine Draurg::Land(engine::Vec2 position) {
    co_await engine::Seconds(0.833f);
    SetPosition(position);
    EnableColliders(true);
    Animator->SetTrigger(HashAnimatorParams::Spawned);
    _spawned = true;
}

void Draurg::FixedUpdate() {
    // MoveSpeed is read on each step, so StatCollection has to be set before Land finishes.
    if (!_spawned || _exploding || !alive) return;
    const float direction = HeroService::Instance->Position().x > Position().x ? 1.f : -1.f;
    GetObject().SetScale({-direction, 1});  // It is drawn facing left.
    GetObject().Translate({direction * StatCollection->GetValue(Stat::MoveSpeed) * engine::Time::Delta(), 0});
}

void Draurg::OnTriggerEnter(engine::Collider& other) {
    EnemyNpcController::OnTriggerEnter(other);
    if (!_spawned || _exploding || other.Tag() != "Player") return;
    // Set before the routine starts, so a second touch can't begin a second countdown.
    _exploding = true;
    _explosion = StartRoutine(Explode());
}

// The damage comes explodeTimer + 2.333 seconds after the touch: with a timer of 1, after 3.333.
engine::Routine Draurg::Explode() {
    Animator->SetBool("IsDetonating", true);
    co_await engine::Seconds(explodeTimer);
    Animator->SetBool("IsDetonating", false);
    co_await engine::Seconds(2.333f);
    HeroService& hero = *HeroService::Instance;
    if (hero.View()) hero.AttackReceiver().Recieve(std::make_shared<PercentAttack>(GetStats(), explodeAttack));
    DropHeroTarget(*this);
    GetObject().Destroy();
}

}  // namespace game::jotunn
