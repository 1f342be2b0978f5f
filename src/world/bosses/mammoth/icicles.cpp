/*
 * Drops icicles and lets the hero turn them against the Mammoth. DropIcicles marks a spot and lets
 * an IcicleElement fall on it, which becomes an IceVein on the ground. Interact sets the hero to
 * work with the pickaxe, and the blow comes back through ReceiveAttack, which fires the bolt and
 * removes the vein. The Mammoth's charge destroys a vein without a bolt.
 */
#include "world/bosses/mammoth/icicles.h"

#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "hero/combat/auto_attacker.h"
#include "hero/combat/projectile.h"
#include "hero/combat/weapons.h"
#include "hero/hero_service.h"
#include "world/bosses/mammoth/mammoth_boss.h"

namespace game::mammoth {

void IceVein::Describe(engine::Fields& fields) {
    fields.Required("projectile", _projectile);
}

void IceVein::Start() {
    engine::Tween::Delay(this, 1, [this] { RequireComponent<engine::Collider>().SetEnabled(true); });
}

void IceVein::Interact() {
    AutoAttacker* attacker = HeroService::Instance->AutoAttacker();
    attacker->SetAttack<PickaxeWeapon>();
    attacker->StartAttacking(this, PlayerStatsCollectionService::Instance->GetValue(Stat::AtkSpd));
}

void IceVein::StopInteraction() {
    InteractionComplete.Raise();
    // The hero may have no attacker at this point; those who wait for InteractionComplete are
    // still told.
    if (AutoAttacker* attacker = HeroService::Instance->AutoAttacker()) {
        attacker->StopAttacking();
        attacker->ReturnToDefaultAttack();
    }
}

void IceVein::ReceiveAttack(const std::shared_ptr<Attack>&) {
    // The vein stands for another 1.2 seconds while its animation plays, and IsUnmined must
    // already be false then, or a roar could count on it.
    _mined = true;
    StopInteraction();
    _projectile.Instantiate(Position()).Fire(GetObject(), 0, 0, 1);
    // A further blow in that time would fire a second bolt.
    RequireComponent<engine::Collider>().SetEnabled(false);
    GetComponentInChildren<engine::Animator>()->SetTrigger("mined");
    GetObject().Destroy(1.2f);
}

void IceVein::OnTriggerEnter(engine::Collider& other) {
    // Other hostile contacts leave the vein standing.
    if (!other.GetComponent<RunningAttack>()) return;
    StopInteraction();
    GetObject().Destroy();
}

void IcicleElement::Describe(engine::Fields& fields) {
    fields.Required("iceVein", _iceVein);
}

void IcicleElement::Awake() {
    // The icicle strikes with the boss's stats.
    if (auto* boss = engine::World::FindFirst<MammothBoss>()) SetCharacterStatsCollection(*boss->StatCollection);
}

void IcicleElement::OnTriggerEnter(engine::Collider&) {
    LandAs(*_iceVein.Get(), GetObject());
}

void IcicleController::Describe(engine::Fields& fields) {
    fields("spawnCount", spawnCount);
    fields.Required("startPoint", _startPoint);
    fields.Required("endPoint", _endPoint);
    fields.Required("telegraph", _telegraph);
    fields.Required("icicle", _icicle);
}

engine::Routine IcicleController::DropIcicles() {
    constexpr engine::Vec2 Fall{0, 15};
    // Counted once, before the first drop, since a falling icicle is not yet a vein. With a
    // spawnCount of 3 and one vein standing, two icicles fall.
    for (auto count = std::ssize(engine::World::FindAll<IceVein>()); count < spawnCount; ++count) {
        const engine::Vec2 start = _startPoint->Position();
        const engine::Vec2 spot{engine::Random::Range(start.x, _endPoint->Position().x), start.y};
        _telegraph.Instantiate(spot);
        co_await engine::Seconds(0.5f);
        // It starts 15 above the marked spot, half a second after the mark appears.
        _icicle.Instantiate(spot + Fall);
    }
}

}  // namespace game::mammoth
