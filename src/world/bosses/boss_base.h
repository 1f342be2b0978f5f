#pragma once

#include <memory>
#include <vector>

#include "world/bosses/boss_chest.h"
#include "world/bosses/boss_state.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

class UnlockTriggerBase;

/// An enemy with a state machine, which leaves a chest in place of loose loot.
class BossBase : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;

    /// Leaves the current state for one that has begun already, in its constructor.
    virtual void SetState(std::shared_ptr<BossState> state, bool interrupt = false);
    /// Receives the animation events "Begin", "End" and "SpecAct1".
    virtual void TriggerFromAnimate(FlowAnimate flow);
    engine::Animator& BossAnimator() const { return *Animator; }

    /// None for a free chest.
    std::optional<MarketLot> key;
    UnlockTriggerBase* bulkChestTrigger = nullptr;
    engine::Template<BossChest> bossChestPrefab;
    EnemyCard* enemyCard = nullptr;
    std::vector<engine::Handle<engine::GameObject>> enableAfterDeath;
    engine::Handle<engine::Collider> bodyAttack;
    std::shared_ptr<BossState> CurrentState;

protected:
    /// How long the rewards wait for the death animation.
    static constexpr float DeathSeconds = 0.7f;

    void Awake() override;
    void Update() override;
    void DropLoot() override;
    void OnDeath() override;
};

/// Whether the hero's main collider touches the zone.
bool HeroTouches(const engine::Collider& zone);
/// Makes the hero stop attacking the enemy, if that is the target.
void DropHeroTarget(const EnemyNpcController& enemy);

}  // namespace game
