/*
 * Runs an enemy from its first frame to the removal of its body. Update times the patrol's turns
 * while FixedUpdate moves the body, and attacks pass through the receiver. TakeDamage starts Die
 * once health is used up; Die plays the animation, calls CompleteDeath for what the death owes,
 * waits, and fades the body. The `alive` flag ends patrol and further damage, and
 * `_deathIncomplete` lets the rewards be given once. `StatCollection` must be set before Start,
 * which reads the full health from it.
 */
#include "world/enemies/enemy_npc_controller.h"

#include <utility>

#include "economy/currencies/currency_service.h"
#include "economy/loot/loot_drop.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/signal_bus.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "foundation/enums.h"
#include "foundation/quests_names.h"
#include "foundation/signals.h"
#include "hero/combat/auto_attacker.h"
#include "hero/damage/attack_receiver.h"
#include "hero/hero_service.h"
#include "hero/movement/path_finder_service.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/enemy_card.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/kill_trigger.h"
#include "progression/tutorial/fairy_receiver.h"
#include "world/enemies/body_effects.h"
#include "world/enemies/enemy_spawner.h"
#include "world/enemies/healthbar_ui.h"

namespace game {

void EnemyNpcController::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("movementEnabled", movementEnabled);
    fields("giveRewardsOnDeath", giveRewardsOnDeath);
    fields("config", config);
    fields("maxChangeTime", maxChangeTime);
    fields("coins", coins);
    fields("dropAttempts", dropAttempts);
    fields("enableInTower", _enableInTower);
    fields("disableInTower", _disableInTower);
}

void EnemyNpcController::Validate(engine::Problems& problems) {
    if (movementEnabled && !GetComponent<engine::Animator>()) problems.Add("a walking enemy needs an Animator");
}

void EnemyNpcController::Awake() {
    _receiver = GetComponent<AttackReceiver>();
    Animator = GetComponent<engine::Animator>();
    Healthbar = GetComponent<HealthbarUI>();
    _renderer = GetComponent<engine::SpriteRenderer>();
    // A default that SetSpawn can replace later; a spawner set before Awake would be overwritten
    // here.
    Spawner = engine::World::FindFirst<EnemySpawner>();
    CollectColliders();
}

void EnemyNpcController::Start() {
    InitHealth();
    // The two lists are opposites: what one enables in the tower, the other disables. `isInTower`
    // must be settled before Start, since a later change does not switch them again.
    for (const auto& behaviour : _enableInTower) behaviour->SetEnabled(isInTower);
    for (const auto& behaviour : _disableInTower) behaviour->SetEnabled(!isInTower);
    if (Animator) Animator->SetBool("moving", movementEnabled);
}

// Adopt the card before Start: `CurrentHealth` is not refreshed here, so a card taken later
// changes the maximum but not the current health.
void EnemyNpcController::AdoptCard(EnemyCard* card) {
    config = card;
    StatCollection = &RequireComponent<CharacterStatsCollection>();
    StatCollection->SetStats(*card->Stats());
}

void EnemyNpcController::SetSpawn(EnemySpawner* spawner) {
    Spawner = spawner;
}

void EnemyNpcController::CollectColliders() {
    const auto colliders = GetComponentsInChildren<engine::Collider>();
    Colliders.assign(colliders.begin(), colliders.end());
}

void EnemyNpcController::EnableColliders(bool enabled) {
    for (const auto& collider : Colliders) collider->SetEnabled(enabled);
}

// Patrol

void EnemyNpcController::Update() {
    // A negative `maxChangeTime` stops the timer altogether, which leaves turning to the edge
    // check in FixedUpdate.
    if (!movementEnabled || !alive || maxChangeTime < 0) return;
    _timer -= engine::Time::Delta();
    // The timer starts at 0, so the first update already turns the enemy, unless an edge has set
    // the timer before.
    if (_timer < 0) Turn();
}

void EnemyNpcController::FixedUpdate() {
    if (!movementEnabled || !alive) return;
    const engine::Vec2 next = Position() + engine::Vec2{MovementOffset(engine::Time::Delta()), 0};
    // Turn also draws a new interval, so a timer that was about to run out does not send the enemy
    // straight back to the edge.
    if (!PathFinderService::Instance->MovementZones().Contains(engine::Cell::At(next))) Turn();
    SetPosition(next);
}

void EnemyNpcController::Turn() {
    _direction = -_direction;
    // A random interval keeps enemies from turning in step; a `maxChangeTime` of 6 gives 3 to 6
    // seconds.
    _timer = engine::Random::Range(0.5f * maxChangeTime, maxChangeTime);
    const engine::Vec2 scale = GetObject().Scale();
    // The sign comes from the direction alone: a scale of -2 with direction 1 becomes 2. Flipping
    // the present sign instead could let the picture and the movement disagree.
    GetObject().SetScale({std::abs(scale.x) * static_cast<float>(_direction), scale.y});
}

// The result is signed: a speed of 2 over 0.5 seconds in direction -1 gives -1. Without movement
// or stats it is 0.
float EnemyNpcController::MovementOffset(float time) const {
    if (!movementEnabled || !StatCollection) return 0;
    return time * (StatCollection->GetValue(Stat::MoveSpeed) * static_cast<float>(_direction));
}

// Fighting

SharedStats EnemyNpcController::GetStats() {
    return StatCollection->GetAllStats();
}

std::shared_ptr<Attack> EnemyNpcController::CreateAttack() {
    return std::make_shared<PhysicalAttack>(GetStats(), 0.f, 1.f);
}

void EnemyNpcController::Interact() {
    // Choosing an enemy as the target means attacking it, so the call goes to the hero's attacker,
    // if there is one.
    if (auto* attacker = HeroService::Instance->AutoAttacker()) attacker->DoAttack(this);
}

void EnemyNpcController::OnTriggerEnter(engine::Collider& other) {
    if (!alive || other.Tag() != "Attack") return;
    if (auto* source = other.GetComponent<IAttack>()) ReceiveAttack(source->CreateAttack());
}

void EnemyNpcController::ReceiveAttack(const std::shared_ptr<Attack>& attack) {
    _receiver->Recieve(attack);
}

void EnemyNpcController::TakeDamage(float damage) {
    // A hit on a dead enemy must end here, or Die would run again and count the kill twice for the
    // daily quest and the kill triggers.
    if (!alive) return;
    CurrentHealth -= damage;
    UpdateHealthBar();
    if (CurrentHealth <= 0) {
        StartRoutine(Die());
    } else if (Animator) {
        Animator->SetTrigger("hurt");
    }
}

float EnemyNpcController::FullHealth() const {
    return StatCollection->GetValue(Stat::MaxHp);
}

void EnemyNpcController::InitHealth() {
    CurrentHealth = FullHealth();
}

void EnemyNpcController::UpdateHealthBar() {
    if (Healthbar && StatCollection) Healthbar->SetHealth(CurrentHealth / FullHealth());
}

// Death

engine::Routine EnemyNpcController::Die() {
    // Ends the interaction at the killing blow, without waiting for the body to fall.
    InteractionComplete.Raise();
    if (auto* marker = GetComponent<FairyReceiver>()) marker->DestroyComponent();
    alive = false;
    _deathIncomplete = true;
    // The daily quest and the kill triggers advance at once and for any enemy, even one without a
    // card or rewards; the rest waits for CompleteDeath.
    DailyQuestsService::Instance->UpdateQuestProgress(QuestsNames::D0killanymob, 1);
    for (const KillTrigger* trigger : GetObject().GetComponents<KillTrigger>()) trigger->Progress();
    // Collected again, so that colliders added since Awake are switched off too.
    CollectColliders();
    EnableColliders(false);

    co_await AnimateDeath();

    // Does nothing if the death was already completed from outside during the animation.
    CompleteDeath();
    co_await engine::Seconds(DieTime());
    StartRoutine(FadeOut());
}

bool EnemyNpcController::CompleteDeath() {
    // The flag is cleared before anything is given, so a second call, even one made from within
    // the steps below, returns false and pays nothing.
    if (!std::exchange(_deathIncomplete, false)) return false;
    if (giveRewardsOnDeath && config) {
        // A tower enemy gives no loot, experience or gold here, but its kill is still announced.
        if (!isInTower) GiveRewards();
        AnnounceKill();
    }
    OnDeath();
    // Outside the reward check, so that an enemy without rewards also frees its place.
    LeaveSpawner();
    return true;
}

engine::Routine EnemyNpcController::AnimateDeath() {
    constexpr float Settle = 0.3f;
    Animator->ResetTrigger("hurt");
    Animator->Play("Die");
    co_await engine::Seconds(Settle);
    // The length is read after the pause, when "Die" has had time to become the current state. A
    // state of 1 second leaves 0.7 to wait.
    co_await engine::Seconds(Animator->StateLength() - Settle);
    // Stops the animator so that the body keeps its last pose while it lies and fades.
    Animator->SetEnabled(false);
}

engine::Routine EnemyNpcController::FadeOut() {
    return FadeAway(&GetObject(), 0.5f);
}

void EnemyNpcController::GiveRewards() {
    DropLoot();
    auto& heroStats = *PlayerStatsCollectionService::Instance;
    if (config->Experience() > 0) {
        const float multiplier = heroStats.GetTotalExpMultiplierForSkill(SkillName::Combat);
        PlayerSkillsService::Instance->AddExpByName(SkillName::Combat, config->Experience() * multiplier);
    }
    // One roll decides both the coins and the gold. The coins are for show: their number follows
    // the `coins` list, not the amount credited.
    if (engine::Random::Below1() < EnemyCard::GoldDropChance()) {
        SpawnCoins();
        // A weak enemy's gold is negative, and adding that would rob the hero.
        const float gold = std::max(0.f, config->Gold() * heroStats.GetValue(Stat::GoldMultiplier));
        CurrencyService::Instance->Add(CurrencyType::Gold, gold, true);
    }
}

void EnemyNpcController::DropLoot() {
    // A card may come without a drop table, and its enemy then leaves no loot.
    if (!config->Drop()) return;
    const float magicFind = PlayerStatsCollectionService::Instance->GetValue(Stat::MagicFind);
    config->Drop()->SpawnDrop(Position(), {0, 1}, magicFind, dropAttempts);
}

void EnemyNpcController::SpawnCoins() {
    for (engine::Prefab* coin : coins) Toss(coin->Instantiate(Position()));
}

void EnemyNpcController::AnnounceKill() {
    // The same unique name goes out by three routes, so listeners on any of them can match it
    // against the card.
    const std::string& name = config->UniqueName();
    EventManager::TriggerOnEnemyKilled(name, 1);
    if (SignalBus) SignalBus->Fire(MonsterKilledSignal{name});
    OnMonsterKill.Raise(name);
}

void EnemyNpcController::LeaveSpawner() {
    if (Spawner) Spawner->KillEnemy(*this);
}

}  // namespace game
