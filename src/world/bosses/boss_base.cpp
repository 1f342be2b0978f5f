/*
 * Hosts a boss's state machine. Update ticks the current state while the boss is alive, animation
 * events reach it through TriggerFromAnimate, and SetState replaces it. Death leaves a chest and,
 * outside the tower, switches on the listed objects.
 */
#include "world/bosses/boss_base.h"

#include "economy/trading/unlock_trigger_base.h"
#include "hero/hero_service.h"
#include "hero/movement/target_control_service.h"
#include "progression/cards/enemy_card.h"

namespace game {

void BossBase::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields("key", key);
    fields("bulkChestTrigger", bulkChestTrigger);
    fields("bossChestPrefab", bossChestPrefab);
    fields.Required("enemyCard", enemyCard);
    fields("enableAfterDeath", enableAfterDeath);
    fields("bodyAttack", bodyAttack);
    // DropLoot asks the trigger whether bulk opening is unlocked; without a chest it may be left
    // out.
    fields.Check(!bossChestPrefab || bulkChestTrigger, "a boss that leaves a chest needs a bulkChestTrigger");
}

void BossBase::Awake() {
    EnemyNpcController::Awake();
    AdoptCard(enemyCard);
}

void BossBase::Update() {
    // The copy keeps the state alive while it replaces itself.
    if (const auto state = CurrentState; state && alive) state->Update();
}

void BossBase::SetState(std::shared_ptr<BossState> state, bool interrupt) {
    if (CurrentState) {
        if (interrupt) CurrentState->Interrupt();
        CurrentState->OnExit();
    }
    // Comes last, so that the old state is still current during its own Interrupt and OnExit.
    // OnEnter is not called here.
    CurrentState = std::move(state);
}

void BossBase::TriggerFromAnimate(FlowAnimate flow) {
    // A copy for the same reason as in Update: an End event often makes the state replace itself.
    if (const auto state = CurrentState) state->TriggerAnimate(flow);
}

void BossBase::DropLoot() {
    DropBossChest(bossChestPrefab, *this, key, bulkChestTrigger && bulkChestTrigger->IsUnlocked());
}

void BossBase::OnDeath() {
    if (isInTower) return;
    for (const auto& object : enableAfterDeath) object->SetActive(true);
}

bool HeroTouches(const engine::Collider& zone) {
    // False while the hero has no view, in which case the collider is not asked for.
    return HeroService::Instance->View() && zone.IsTouching(HeroService::Instance->MainCollider());
}

void DropHeroTarget(const EnemyNpcController& enemy) {
    if (TargetControlService::Instance->InteractionTarget == &enemy) TargetControlService::Instance->Clear();
}

}  // namespace game
