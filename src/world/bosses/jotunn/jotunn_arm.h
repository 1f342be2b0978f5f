#pragma once

#include "engine/core/enum_names.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {
class BaseStatsCollection;
}

namespace game::jotunn {

class Draurg;
class JotunnBoss;

NAMED_ENUM(FistType, Left, Right);

/// An enemy with a share of the Jotunn's health, which can be hit only while it is stuck in the ground.
class JotunnFist : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;

    void Stop() const;

    engine::Handle<JotunnBoss> boss;
    float bossHpPercent = 0.3f;
    FistType fistType = FistType::Left;

private:
    void Start() override;
    float FullHealth() const override;
    void UpdateHealthBar() override;
    void OnDeath() override;
};

/// One side of the Jotunn. Once its fist is dead, it sheds geodes from the broken shoulder.
class JotunnArm : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Die();
    engine::Animator& Fist() const { return *_fistAnimator; }

    engine::Event<> OnDeath;
    bool alive = true;
    engine::Handle<engine::Animator> shoulderAnimator;
    float geodeTimer = 0;

private:
    void Update() override;
    void ShedGeode() const;

    engine::Handle<engine::Animator> _fistAnimator;
    engine::Template<Draurg> _geode;
    engine::Handle<engine::GameObject> _geodeSpawnPosition;
    BaseStatsCollection* _geodeStats = nullptr;
    float _spawnTimer = 0;
};

/// Keeps a shoulder's cycle in step with the body's, whenever it enters a state that calls "Sync".
class AnimationSync : public engine::Component {
private:
    void Awake() override;
};

}  // namespace game::jotunn
