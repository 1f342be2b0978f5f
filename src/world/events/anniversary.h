#pragma once

#include <vector>

#include "world/characters/npc_controller.h"
#include "world/enemies/enemy_npc_controller.h"
#include "world/events/seasonal_event_config.h"

namespace engine {
class AnimatorController;
}

namespace game {

/// The anniversary's definition, and how far the player has come with it, which the save keeps.
class AnniversaryEvent : public SeasonalEventConfig {
public:
    enum class PhaseState { CollectingInstalls, Bugs, BugsFixed };

    /// The running event, if it is an anniversary.
    static AnniversaryEvent* Running();

    void Describe(engine::Fields& fields) override;
    bool IsLastPhase() const { return Phase >= phases - 1; }
    /// Never lowers the state.
    void SetState(PhaseState state);
    /// Goes back to collecting, in the next phase if there is one.
    void IncrementPhase();

    int phases = 0;
    int Phase = 0;
    PhaseState CurrentPhaseState = PhaseState::CollectingInstalls;
};

/// Stands only during the anniversary. It summons the glitches of a fight, and cannot be used until they are dead.
class AnniversaryStatue : public OpenableNpcContoller {
public:
    void Describe(engine::Fields& fields) override;

    /// Starts a fight.
    void Spawn();
    void GlitchKilled();
    /// The bugs are fixed.
    void Success();
    /// Takes that phase's look.
    void SetState(int phase);

    std::vector<engine::AnimatorController*> phaseControllers;
    engine::Handle<EnemySpawner> spawner;
    int bugsToSpawn = 0;
    /// In seconds.
    int shineCooldown = 0;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _shining.Stop(); }
    engine::Routine Shine();

    AnniversaryEvent* _anniversaryEvent = nullptr;
    int _killCount = 0;
    engine::RoutineHandle _shining;
};

/// A bug of the anniversary. Every hit takes one point, so its health is the number of hits that it takes.
class GlitchEnemy : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;
    void TakeDamage(float) override { EnemyNpcController::TakeDamage(1); }

    float minGlitchCooldown = 0, maxGlitchCooldown = 0;

private:
    void Update() override;
    float DieTime() const override { return 0; }
    void OnDeath() override;

    float _glitchCooldown = 0;
};

}  // namespace game
