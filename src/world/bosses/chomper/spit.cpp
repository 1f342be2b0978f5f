/*
 * Runs the seedling and its shots. A spit guy looks up the boss on waking, shoots at the pace of
 * the boss's spitGuyAttackCd, and reports its death to the boss, which then goes idle. The shots
 * look up the boss themselves and hit with its stats.
 */
#include "world/bosses/chomper/spit.h"

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/scene/world.h"
#include "world/bosses/chomper/chomper_boss.h"

namespace game::chomper {

namespace {
constexpr char DeathState[] = "SpitGut-Death";
}

void SpitProjectile::Awake() {
    if (auto* boss = engine::World::FindFirst<ChomperBoss>()) {
        _stats = boss->GetStats();
    } else {
        // Without a boss there are no stats to hit with, so the shot removes itself.
        GetObject().Destroy();
    }
}

std::shared_ptr<Attack> SpitProjectile::CreateAttack() {
    // Returns before the count, so a shot without stats adds no target.
    if (!_stats) return nullptr;
    ++TargetsHit;
    return std::make_shared<PhysicalAttack>(_stats, 0, 1);
}

void SpitGuy::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields.Required("projectile", _projectile);
    fields.Required("stats", _stats);
    fields.Required("projectileSpawnPoint", _projectileSpawnPoint);
}

void SpitGuy::Validate(engine::Problems& problems) {
    RequireComponent<engine::Animator>().RequireStates(problems, {DeathState});
}

void SpitGuy::Awake() {
    EnemyNpcController::Awake();
    _boss = engine::World::FindFirst<ChomperBoss>();
    // The spit guy itself uses its own collection, filled from _stats; only its shots borrow the
    // Chomper's.
    StatCollection = &RequireComponent<CharacterStatsCollection>();
    StatCollection->SetStats(*_stats);
}

void SpitGuy::Update() {
    EnemyNpcController::Update();
    // Without a boss there is no cooldown to read, and the spit guy never shoots.
    if (!_boss || !alive) return;
    _cd += engine::Time::Delta();
    if (_cd < _boss->spitGuyAttackCd) return;
    _cd = 0;
    StartRoutine(Shoot());
}

engine::Routine SpitGuy::Shoot() {
    Animator->SetTrigger("Shoot");
    co_await engine::Seconds(0.3f);
    // The spawn point is read after the 0.3 seconds, so the shot leaves from where the spit guy is
    // by then.
    _projectile.Instantiate(_projectileSpawnPoint->Position()).Fire(*_projectileSpawnPoint);
}

// Waits for the clip's own length instead of a fixed time, then turns the animator off so that
// nothing plays after it.
engine::Routine SpitGuy::AnimateDeath() {
    Animator->Play(DeathState);
    co_await engine::Seconds(Animator->StateLength());
    Animator->SetEnabled(false);
}

void SpitGuy::OnDeath() {
    if (_boss) _boss->SpitGuyDead();
}

void SpitBall::Describe(engine::Fields& fields) {
    fields.Required("spitGuy", _spitGuy);
}

}  // namespace game::chomper
