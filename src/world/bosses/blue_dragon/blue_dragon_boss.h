#pragma once

#include <string>
#include <vector>

#include "world/bosses/phased_boss.h"
#include "world/bosses/strikes.h"

namespace game {
class BaseStatsCollection;
class IntervalActivator;
}  // namespace game

namespace game::blue_dragon {

class BlueDragonBoss;

/// The minion whose death brings the dragon down again. It must give rewards, or the dragon never hears of it.
class Draugr : public EnemyNpcController {
public:
    CharacterStatsCollection& Stats() const;

private:
    void OnDeath() override;
};

/// A spire of ice that hurts from when it has risen until the dragon dies.
class DragonPillar : public MagicStrike {
public:
    void Validate(engine::Problems& problems) override;
    void Hide();

private:
    void Awake() override;
};

struct PhaseBlueDragon : PhaseBase {
    void Describe(engine::Fields& fields);

    /// The phase ends below this health fraction, once the fight has lasted longer than `MinSecondsForPhase`.
    float HealthEndPercent = 0;
    int MinSecondsForPhase = 0;
    float MinIdleSeconds = 0, MaxIdleSeconds = 0;
    engine::Handle<game::IntervalActivator> IntervalActivator;
    engine::Handle<engine::GameObject> GroundPoint, FlyPoint, DraugrSpawnPoint;
    /// Switched on when the phase's draugr dies.
    std::vector<engine::Handle<engine::GameObject>> GOsForEnable;
};

class BlueDragonPhaseController : public PhaseController<BlueDragonBoss, PhaseBlueDragon> {
private:
    bool HasEnded(const PhaseBlueDragon& phase) const override;
};

/// Claws and breathes on the ground. Each new phase begins with a flight, which lasts until its draugr is killed.
class BlueDragonBoss : public PhasedBoss, public IPhaseble<PhaseBlueDragon> {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void ApplyPhase(const PhaseBlueDragon& phase, int index) override;
    void TakeDamage(float damage) override;
    void TriggerFromAnimate(FlowAnimate flow) override;
    void SpawnDraugr();
    /// One frame's flight.
    void FlyTowards(const engine::GameObject& point);
    static void UpdatePaths();

    engine::Handle<PhysicalStrike> clawAttack;
    engine::Handle<Firebreath> firebreath;
    PhaseBlueDragon CurrentPhase;
    int CurrentPhaseLevel = 0;
    float TimeOfLife = 0;
    /// A new phase has been applied, and its flight has not begun.
    bool NeedChangePhase = false;
    bool invincible = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    engine::Routine AnimateDeath() override;
    void OnMonsterKilled(const std::string& uniqueName);

    BlueDragonPhaseController _phaseController;
    float _hoverSpeed = 0;
    engine::Template<Draugr> _draugrPrefab;
    EnemyCard* _draugrConfig = nullptr;
    BaseStatsCollection* _draugrStats = nullptr;
    std::vector<engine::Handle<DragonPillar>> _dragonPillars;
};

}  // namespace game::blue_dragon
