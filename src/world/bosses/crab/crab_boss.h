#pragma once

#include "world/bosses/phased_boss.h"
#include "world/bosses/strikes.h"

namespace game::crab {

class CrabBoss;

struct PhaseCrab : PhaseBase {
    void Describe(engine::Fields& fields);

    /// The phase ends when the health fraction falls below this.
    float healthEndPercent = 0;
    bool BashAtk = false;
    /// How long the bash holds its ready pose.
    float TimeOfIdleBashAtk = 0;
    float MinAtkInterval = 0, MaxAtkInterval = 0;
    /// These three are added to the stats.
    float damageReduction = 0;
    int melAtck = 0, ranAtck = 0;
};

class CrabPhaseController : public PhaseController<CrabBoss, PhaseCrab> {
private:
    bool HasEnded(const PhaseCrab& phase) const override;
};

/// Bashes a hero who is close, and raises geysers under one who is not. It grows fiercer with each phase of its health.
class CrabBoss : public PhasedBoss, public IPhaseble<PhaseCrab> {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void ApplyPhase(const PhaseCrab& phase, int index) override;
    void TakeDamage(float damage) override;
    void TriggerFromAnimate(FlowAnimate flow) override;

    engine::Template<AnimatorAttackLauncher> GeyserLauncher;
    /// Those raised so far, which end with the boss.
    std::vector<engine::Handle<AnimatorAttackLauncher>> Geysers;
    engine::Handle<PercentStrike> ShieldAttack;
    PhaseCrab currentPhaseCrab;
    int currentPhaseCrabLevel = 0;

private:
    void Awake() override;
    void Start() override;
    engine::Routine AnimateDeath() override;

    CrabPhaseController _phaseController;
    bool _isDeath = false;
};

}  // namespace game::crab
