/*
 * Runs the fists as enemies of their own and turns an arm into a source of geodes once its fist is
 * dead. A dying fist calls JotunnArm::Die, which raises OnDeath for the boss and shows the
 * shoulder, and then takes its full health off the boss as well. From then on Update counts up to
 * geodeTimer and sheds a geode each time.
 */
#include "world/bosses/jotunn/jotunn_arm.h"

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "engine/core/frame_time.h"
#include "engine/scene/world.h"
#include "world/bosses/jotunn/draurg.h"
#include "world/bosses/jotunn/states.h"

namespace game::jotunn {

void JotunnFist::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields.Required("boss", boss);
    fields("bossHpPercent", bossHpPercent);
    fields("fistType", fistType);
}

void JotunnFist::Start() {
    // Shared before the base Start, so that it already finds the boss's stats.
    StatCollection = boss->StatCollection;
    EnemyNpcController::Start();
}

float JotunnFist::FullHealth() const {
    // With a share of 0.3, a boss of 1000 health gives each fist 300.
    return boss->FullHealth() * bossHpPercent;
}

void JotunnFist::UpdateHealthBar() {
    auto& bar = fistType == FistType::Left ? boss->HealthbarUI->LeftBar : boss->HealthbarUI->RightBar;
    bar.UpdateHealthBar(CurrentHealth / FullHealth());
}

void JotunnFist::Stop() const {
    DropHeroTarget(*this);
}

void JotunnFist::OnDeath() {
    // The interrupt stops a Return still under way, which would otherwise move the dead fist and
    // switch states later.
    InterruptWith<IdleState>(*boss);
    Animator->SetTrigger("Dead");
    GetComponentInParent<JotunnArm>()->Die();
    boss->TakeDamage(FullHealth());
}

void JotunnArm::Describe(engine::Fields& fields) {
    fields("alive", alive);
    fields.Required("shoulderAnimator", shoulderAnimator);
    fields.Required("fistAnimator", _fistAnimator);
    fields.Required("geode", _geode);
    fields.Required("geodeSpawnPosition", _geodeSpawnPosition);
    fields.Required("geodeStats", _geodeStats);
    fields.Required("geodeTimer", geodeTimer);
}

void JotunnArm::Die() {
    alive = false;
    OnDeath.Raise();
    shoulderAnimator->GetObject().SetActive(true);
}

// The timer stands still while the arm lives, so the first geode comes a full geodeTimer after the
// death.
void JotunnArm::Update() {
    if (alive) return;
    if (_spawnTimer < geodeTimer) {
        _spawnTimer += engine::Time::Delta();
    } else {
        _spawnTimer = 0;
        ShedGeode();
    }
}

void JotunnArm::ShedGeode() const {
    const engine::Vec2 landing = _geodeSpawnPosition->Position();
    Draurg& geode = _geode.Instantiate({0, -8});
    // A landing place right of x = 0 mirrors the falling geode.
    if (landing.x > 0) geode.GetObject().SetScale({-1, 1});
    // Stats of its own, since it walks on after the arm is gone.
    geode.StatCollection = &geode.RequireComponent<CharacterStatsCollection>();
    geode.StatCollection->SetStats(*_geodeStats);
    geode.Spawn(landing);
}

void AnimationSync::Awake() {
    auto& animator = RequireComponent<engine::Animator>();
    animator.On("Sync").Subscribe(this, [&animator] {
        const engine::GameObject* body = engine::World::FindByName("boss-jotunn");
        if (!body) return;
        const float time = body->RequireComponent<engine::Animator>().NormalizedTime();
        // The whole cycles are dropped: a body at 3.25 gives an offset of 0.25.
        animator.SetFloat("Offset", time - std::floor(time));
    });
}

}  // namespace game::jotunn
