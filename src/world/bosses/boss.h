#pragma once

#include "world/bosses/boss_chest.h"
#include "world/bosses/strikes.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

class SwordSwing : public PhysicalStrike {
public:
    engine::Routine DoAttack();
};

class BossMagicAttack : public MagicStrike {
public:
    void Validate(engine::Problems& problems) override;
    engine::Routine DoAttack(engine::Vec2 target);
};

/// The simple boss, without states: it stands still, and casts or swings whenever a cooldown allows.
class Boss : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// The event that ends each attack's clip.
    void AnimationComplete();

    engine::Template<BossChest> bossChestPrefab;
    std::optional<MarketLot> key;
    EnemyCard* enemyCard = nullptr;
    float attackCd = 0, spellCd = 0, minimumIdleTime = 0;

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override {}
    void DropLoot() override;
    void OnDeath() override;
    void BeginAttack(const char* animation, engine::Routine attack);

    float _attackCdTimer = 0, _spellCdTimer = 0, _idleTimer = 0;
    bool _isAttacking = false;
    engine::Handle<BossMagicAttack> _magicAttack;
    engine::Handle<SwordSwing> _swordSwing;
};

}  // namespace game
