/*
 * Takes an attack through the immunity check, the critical roll and the target's stats, and passes
 * what is left to the IDamagable on the same object. A hit that does damage also starts the
 * immunity, which FixedUpdate counts down. Awake finds the IDamagable, so an attack that comes
 * earlier is logged and dropped.
 */
#include "hero/damage/attack_receiver.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hero/view/player_character.h"
#include "ports/floating_text.h"
#include "progression/achievements/event_manager.h"

namespace game {

namespace {
constexpr engine::Vec2 NumberOffset{0, 3};
}

void AttackReceiver::Describe(engine::Fields& fields) {
    fields("immuneTime", immuneTime);
    fields.Check(immuneTime >= 0, "immuneTime is negative");
}

void AttackReceiver::Awake() {
    Damagable = GetComponent<IDamagable>();
    isPlayer = Damagable.As<PlayerCharacter>() != nullptr;
}

void AttackReceiver::FixedUpdate() {
    if (!IsImmune) return;
    _immuneTimer -= engine::Time::Delta();
    if (_immuneTimer <= 0) IsImmune = false;
}

void AttackReceiver::Recieve(const std::shared_ptr<Attack>& attack) {
    if (IsImmune || IsNetPlayer) return;
    if (!attack) return engine::Log::Error("attack is null");
    if (!Damagable) return engine::Log::Error("_damagable is null");

    const SharedStats stats = Damagable->GetStats();
    // An attacker without critical damage, as in the tower, would otherwise do nothing on a draw of exactly 0.
    const bool crit =
        engine::Random::Value() <= attack->GetStat(Stat::CritChance) && attack->GetStat(Stat::CritDamage) > 0;
    const HitResult result = crit ? HitResult::Crit : HitResult::Hit;
    const float damage = attack->GetReducedDamage(CalculateDamage(result, *attack), *stats);
    // Also stops the negative result of a defence greater than the damage. Returning before the
    // immunity starts means that a hit too weak to count doesn't shield the target from the next
    // one.
    if (damage < 1) return;

    // Damage to the hero is not reported as damage dealt.
    if (!isPlayer) EventManager::TriggerDamageDealt(damage);
    Damagable->TakeDamage(damage);
    StartImmunity();
    if (IFloatingText::Instance)
        IFloatingText::Instance->Show(AttackResult{result, damage}, GetObject(), NumberOffset, isPlayer);
}

float AttackReceiver::CalculateDamage(HitResult hitResult, const Attack& attack) {
    return attack.GetDamage(hitResult == HitResult::Crit);
}

void AttackReceiver::StartImmunity() {
    IsImmune = true;
    // Even an immuneTime of 0 blocks further hits until the next FixedUpdate, which is where the
    // flag is cleared.
    _immuneTimer = immuneTime;
}

}  // namespace game
