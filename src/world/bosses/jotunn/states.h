#pragma once

#include "world/bosses/jotunn/jotunn_boss.h"
#include "world/bosses/plain_states.h"

namespace game::jotunn {

using JotunnBossState = PlainBossState<JotunnBoss>;

/// A state whose flag is on the body and on both shoulders.
class BodyState : public JotunnBossState {
public:
    void OnExit() override { Boss.SetAnimatorsState(_bodyFlag, false); }

protected:
    BodyState(JotunnBoss& boss, const char* flag) : PlainBossState(boss), _bodyFlag(flag) {
        boss.SetAnimatorsState(flag, true);
    }

private:
    const char* _bodyFlag;
};

class IdleState : public BodyState {
public:
    explicit IdleState(JotunnBoss& boss) : BodyState(boss, HashAnimatorParams::IsIdle) {}
    void Update() override;
};

class BreathInState : public BodyState {
public:
    explicit BreathInState(JotunnBoss& boss) : BodyState(boss, "IsBreathIn") {}
    void Update() override;
};

class BreathOutState : public BodyState {
public:
    explicit BreathOutState(JotunnBoss& boss);
};

class LaserAttackState : public JotunnBossState {
public:
    explicit LaserAttackState(JotunnBoss& boss);
};

/// A fist travels to where the hero stood, and hangs there.
class FistSlamInState : public JotunnBossState {
public:
    explicit FistSlamInState(JotunnBoss& boss);
    void Update() override;
    void OnExit() override;

private:
    JotunnArm& _arm;
    engine::Vec2 _attackPos;
};

/// The fist comes down, lies open to hits, and goes home.
class FistSlamOutState : public JotunnBossState {
public:
    FistSlamOutState(JotunnBoss& boss, JotunnArm& arm);
    void Interrupt() override { _return.Stop(); }

private:
    engine::RoutineHandle _return;
};

class FistSwingState : public JotunnBossState {
public:
    explicit FistSwingState(JotunnBoss& boss);
    void Update() override;

private:
    bool _swinging = false;
};

}  // namespace game::jotunn
