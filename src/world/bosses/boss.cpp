/*
 * Drives a boss by timers alone. Update counts two cooldowns and an idle time, and BeginAttack
 * then starts a clip and a strike's routine side by side. The clip's AnimationComplete event, not
 * the routine's end, marks the attack as over.
 */
#include "world/bosses/boss.h"

#include "engine/core/frame_time.h"
#include "foundation/analytics/special_events_service.h"
#include "hero/hero_service.h"
#include "progression/cards/enemy_card.h"
#include "world/bosses/plain_states.h"

namespace game {

// Started on the boss rather than on this object, whose own activity it switches. The blade is out
// from 1.7 to 2.0 seconds after the start.
engine::Routine SwordSwing::DoAttack() {
    co_await engine::Seconds(1.7f);
    co_await ActivateFor(&GetObject(), 0.3f);
}

void BossMagicAttack::Validate(engine::Problems& problems) {
    GetAnimator().RequireStates(problems, {"Spell"});
}

// The target is a copy taken at the cast, so the hero can walk out of it during the 1.2 harmless
// seconds. Harm lasts 0.6 seconds, and the object goes after 2.0 in all.
engine::Routine BossMagicAttack::DoAttack(engine::Vec2 target) {
    GetObject().SetActive(true);
    SetPosition(target);
    GetAnimator().Play("Spell");
    co_await engine::Seconds(1.2f);
    SetHarmful(true);
    co_await engine::Seconds(0.6f);
    SetHarmful(false);
    co_await engine::Seconds(0.2f);
    GetObject().SetActive(false);
}

void Boss::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields.Required("bossChestPrefab", bossChestPrefab);
    fields("key", key);
    fields.Required("enemyCard", enemyCard);
    fields("attackCd", attackCd);
    fields("spellCd", spellCd);
    fields("minimumIdleTime", minimumIdleTime);
}

void Boss::Validate(engine::Problems& problems) {
    const auto& animator = RequireComponent<engine::Animator>();
    animator.RequireStates(problems, {"Idle", "Attack", "Cast", "Die"});
    animator.RequireEvents(problems, {"AnimationComplete"});
}

void Boss::Awake() {
    EnemyNpcController::Awake();
    AdoptCard(enemyCard);
    _swordSwing = GetComponentInChildren<SwordSwing>(true);
    _magicAttack = GetComponentInChildren<BossMagicAttack>(true);
    Animator->On("AnimationComplete").Subscribe(this, &Boss::AnimationComplete);
}

void Boss::Update() {
    if (!alive) return;
    const float delta = engine::Time::Delta();
    _attackCdTimer += delta;
    _spellCdTimer += delta;
    if (!_isAttacking) _idleTimer += delta;
    if (_idleTimer < minimumIdleTime) return;
    // Restarts even if no cooldown is ready, so the cooldowns are looked at once per
    // minimumIdleTime, not every frame.
    _idleTimer = 0;
    // Needed when minimumIdleTime is 0, since the check above then passes during an attack too.
    if (_isAttacking) return;

    // With both cooldowns over, the spell wins, and the swing's timer runs on until a later check.
    if (_spellCdTimer > spellCd) {
        _spellCdTimer = 0;
        BeginAttack("Cast", _magicAttack->DoAttack(HeroService::Instance->Position()));
    } else if (_attackCdTimer > attackCd) {
        _attackCdTimer = 0;
        BeginAttack("Attack", _swordSwing->DoAttack());
    }
}

void Boss::BeginAttack(const char* animation, engine::Routine attack) {
    _isAttacking = true;
    Animator->Play(animation);
    StartRoutine(std::move(attack));
}

// Without this event _isAttacking would stay set and the boss would never attack again.
void Boss::AnimationComplete() {
    Animator->Play("Idle");
    _isAttacking = false;
}

void Boss::DropLoot() {
    DropBossChest(bossChestPrefab, *this, key, false);
}

void Boss::OnDeath() {
    SpecialEventsService::Instance->SendEvent(SpecialEventsService::KilledBoss);
}

}  // namespace game
