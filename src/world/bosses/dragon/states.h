/*
 * Declares the dragon's states, which take the boss in their constructors and begin their work
 * there. States with an Update also move the boss or wait out an idle time, while the others leave
 * everything to the routine they start.
 */
#pragma once

#include "world/bosses/dragon/dragon_boss.h"
#include "world/bosses/plain_states.h"

namespace game::dragon {

using DragonBossState = PlainBossState<DragonBoss>;

class IdleState : public DragonBossState {
public:
    explicit IdleState(DragonBoss& boss) : PlainBossState(boss, HashAnimatorParams::IsIdle) {}
    void Update() override;
};

// Has no Update: the Claw routine decides when it ends.
class ClawAttackState : public DragonBossState {
public:
    explicit ClawAttackState(DragonBoss& boss);
};

class FireBreathAttackState : public DragonBossState {
public:
    explicit FireBreathAttackState(DragonBoss& boss);
};

class DanceState : public DragonBossState {
public:
    explicit DanceState(DragonBoss& boss);
};

// Rises while its routine makes the boss invincible.
class AscendingState : public DragonBossState {
public:
    explicit AscendingState(DragonBoss& boss);
    void Update() override;
};

/// Hovers. Each flying attack makes the landing more likely.
class FlyingIdleState : public DragonBossState {
public:
    explicit FlyingIdleState(DragonBoss& boss) : PlainBossState(boss, HashAnimatorParams::IsIdle) {}
    void Update() override;
};

class FlyingAttackState : public DragonBossState {
public:
    explicit FlyingAttackState(DragonBoss& boss);
};

// Moves the boss down, while the Land routine times the touchdown and the return to idle.
class DescendingState : public DragonBossState {
public:
    explicit DescendingState(DragonBoss& boss);
    void Update() override;
    void OnExit() override;

private:
    // Units per second, fixed when the descent begins.
    float _speed;
};

}  // namespace game::dragon
