/*
 * Declares the crab's four states, each tied to the animator flag it hands to its base. They take
 * no boss in their constructors and reach it through the base's Boss, so set-up that depends on
 * the boss belongs in OnEnter.
 */
#pragma once

#include "world/bosses/crab/crab_boss.h"

namespace game::crab {

using CrabBossState = PooledBossState<CrabBoss>;

class IdleState : public CrabBossState {
public:
    IdleState() : PooledBossState(HashAnimatorParams::IsIdle) {}
    void OnEnter() override;
    void Update() override;

private:
    // Seconds this stay lasts, picked in OnEnter.
    float _idleTime = 0;
};

/// Raises a geyser under the hero.
class PickState : public CrabBossState {
public:
    PickState() : PooledBossState(HashAnimatorParams::IsPick) {}
    void TriggerAnimate(FlowAnimate flow) override;
};

// The strike is live from Begin until the state is left.
class ShieldBashState : public CrabBossState {
public:
    ShieldBashState() : PooledBossState(HashAnimatorParams::IsBash) {}
    void OnEnter() override;
    void OnExit() override;
    void TriggerAnimate(FlowAnimate flow) override;
};

/// The flinch between two phases.
class DamageState : public CrabBossState {
public:
    DamageState() : PooledBossState(HashAnimatorParams::IsDamage) {}
    void OnExit() override;
    void TriggerAnimate(FlowAnimate flow) override;
};

}  // namespace game::crab
