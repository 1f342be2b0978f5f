/*
 * Declares the states of the dragon's fight, each of which hands its own animator parameter to the
 * pooled base. States that end with a clip react in TriggerAnimate, while those that wait or move
 * work in Update. Since the objects are reused, work due on every visit belongs in OnEnter, not in
 * the constructor.
 */
#pragma once

#include "world/bosses/blue_dragon/blue_dragon_boss.h"

namespace game::blue_dragon {

using BlueDragonBossState = PooledBossState<BlueDragonBoss>;

class IdleState : public BlueDragonBossState {
public:
    IdleState() : PooledBossState(HashAnimatorParams::IsIdle) {}
    void OnEnter() override;
    void Update() override;

private:
    // Seconds to wait on this visit, drawn in OnEnter from the current phase's range.
    float _idleTime = 0;
};

class ClawAttackState : public BlueDragonBossState {
public:
    ClawAttackState() : PooledBossState(HashAnimatorParams::IsClawing) {}
    void TriggerAnimate(FlowAnimate flow) override;
};

class FireBreathAttackState : public BlueDragonBossState {
public:
    FireBreathAttackState() : PooledBossState(HashAnimatorParams::IsCasting) {}
    void TriggerAnimate(FlowAnimate flow) override;
};

// Entry makes the boss invincible and spawns the draugr; the clip's End leads on to
// FlyingIdleState.
class AscendingState : public BlueDragonBossState {
public:
    AscendingState() : PooledBossState(HashAnimatorParams::IsAscending) {}
    void OnEnter() override;
    void TriggerAnimate(FlowAnimate flow) override;
};

/// Waits in the air for the draugr's death.
class FlyingIdleState : public BlueDragonBossState {
public:
    FlyingIdleState() : PooledBossState(HashAnimatorParams::IsFlying) {}
    void Update() override;
};

/// Flies to the phase's landing place.
class HoverState : public BlueDragonBossState {
public:
    HoverState() : PooledBossState(HashAnimatorParams::IsWalking) {}
    void Update() override;
};

// Undoes the flight's flag and invincibility on entry, but returns to idle only at the clip's End.
class DescendingState : public BlueDragonBossState {
public:
    DescendingState() : PooledBossState(HashAnimatorParams::IsDescending) {}
    void OnEnter() override;
    void TriggerAnimate(FlowAnimate flow) override;
};

}  // namespace game::blue_dragon
