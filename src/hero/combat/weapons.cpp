/*
 * Runs each weapon's swing as a coroutine that waits and then hits. The default swing gives its
 * attack straight to the receiver, the bow hands it to a pooled arrow, the staff shows a burst
 * before the default swing, and the two-handed sword switches on a hit box instead. Attacks made
 * here combine the hero's shared stats with the weapon's own damage and multiplier.
 */
#include "hero/combat/weapons.h"

#include "economy/stats/stats_collection_services.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_service.h"
#include "hero/combat/weapon_effects.h"
#include "hero/view/cosmetic_controllers.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

using engine::Handle;
using engine::Routine;

namespace {

constexpr float BowDrawSeconds = 0.3f, GreatswordRecoverySeconds = 0.1f;

bool IsEnemy(const Handle<IAutoAttackable>& receiver) {
    return receiver.As<EnemyNpcController>() != nullptr;
}

void ReportVanishedEnemy() {
    engine::Log::Error("AttackReceiver is destroyed but still receiving attacks");
}

}  // namespace

std::shared_ptr<Attack> MakeHeroAttack(float damage, float multiplier) {
    return std::make_shared<PhysicalAttack>(PlayerStatsCollectionService::Instance->GetAllStats(), damage, multiplier);
}

void WeaponState::Describe(engine::Fields& fields) {
    fields("additionalDamage", additionalDamage);
    fields("damageMultiplier", damageMultiplier);
    fields("timeBeforeStart", timeBeforeStart);
    fields("activeTime", activeTime);
    fields("soundEffect", soundEffect);
    fields("maxRange", maxRange);
}

std::shared_ptr<Attack> WeaponState::CreateAttack() {
    return MakeHeroAttack(additionalDamage, damageMultiplier);
}

Routine WeaponState::WindUp() {
    AudioService::Instance->Play(soundEffect);
    co_await engine::Seconds(timeBeforeStart);
}

Routine WeaponState::DoAttack(Handle<IAutoAttackable> receiver) {
    // Asked before the wait, because a receiver that is destroyed during it can no longer tell its
    // type.
    const bool wasEnemy = IsEnemy(receiver);
    co_await WindUp();
    if (receiver) {
        // The call is virtual: a gathering tool creates no attack, so its receiver is handed null.
        receiver->ReceiveAttack(CreateAttack());
    } else if (wasEnemy) {
        ReportVanishedEnemy();
    }
}

// Here the wind-up follows the shot. The arrow leaves after 0.3 s, then the sound plays and
// timeBeforeStart only lengthens the swing: at 0.5 the routine takes about 0.8 s, even if the
// receiver has vanished.
Routine BowWeapon::DoAttack(Handle<IAutoAttackable> receiver) {
    const bool wasEnemy = IsEnemy(receiver);
    co_await engine::Seconds(BowDrawSeconds);
    if (receiver) {
        ArrowProjectile& arrow = *ObjectPoolFactory::GetPool<ArrowProjectile>().GetObject();
        arrow.Target = receiver;
        arrow.Attack = CreateAttack();
        if (const auto* skins = GetComponentInParent<SkinController>()) arrow.SetSkin(skins->CurrentArrowSkin());
        arrow.SetPosition(Position() + ArrowProjectile::FlightOffset);
    } else if (wasEnemy) {
        ReportVanishedEnemy();
    }
    co_await WindUp();
}

Routine StaffWeapon::DoAttack(Handle<IAutoAttackable> receiver) {
    if (receiver) {
        SkillVisualEffect& burst = *ObjectPoolFactory::GetPool<SkillVisualEffect>().GetObject();
        burst.SetPosition(receiver->Position() + engine::Vec2{0, 1});
    }
    // The burst is already showing while this winds up, so it precedes the damage by
    // timeBeforeStart.
    co_await WeaponState::DoAttack(receiver);
}

void TwoHandSwordWeapon::Describe(engine::Fields& fields) {
    // The base call comes along so that the sword keeps the fields common to all weapons.
    WeaponState::Describe(fields);
    fields.Required("collider2D", collider2D);
}

Routine TwoHandSwordWeapon::DoAttack(Handle<IAutoAttackable>) {
    co_await WindUp();
    collider2D->SetEnabled(true);
    // Not a step of this routine, so that a swing that is cut short leaves no live hit box.
    engine::Tween::Delay(this, activeTime, [this] { collider2D->SetEnabled(false); });
    // Outlasts the hit box by 0.1 s: with an activeTime of 0.2 the box goes off at 0.2 and the
    // routine ends at 0.3, so a following swing starts with the box off.
    co_await engine::Seconds(activeTime + GreatswordRecoverySeconds);
}

void PlayerMeleeSwing::Describe(engine::Fields& fields) {
    fields("timeBeforeStart", timeBeforeStart);
}

}  // namespace game
