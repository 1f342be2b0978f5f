#pragma once

#include "hero/effects/status_effect.h"
#include "world/bosses/mammoth/mammoth_boss.h"
#include "world/bosses/plain_states.h"

namespace game::mammoth {

using MammothBossState = PlainBossState<MammothBoss>;

class IdleState : public MammothBossState {
public:
    explicit IdleState(MammothBoss& boss) : PlainBossState(boss, HashAnimatorParams::IsIdle) {}
    void Update() override;
};

/// An action that a stun breaks off, along with the strike that it may have switched on.
class BreakableState : public MammothBossState {
public:
    void Interrupt() override;

protected:
    using PlainBossState::PlainBossState;

    engine::RoutineHandle _routine;
    engine::Handle<engine::GameObject> _strike;
};

class TuskState : public BreakableState {
public:
    explicit TuskState(MammothBoss& boss);
};

class PunchState : public BreakableState {
public:
    explicit PunchState(MammothBoss& boss);
};

class SlamState : public BreakableState {
public:
    explicit SlamState(MammothBoss& boss);
};

/// Slows and chills the hero, ever harder, until a stun ends it.
class RoarState : public BreakableState {
public:
    explicit RoarState(MammothBoss& boss);
    void OnExit() override;

private:
    std::optional<StatusEffect> _statusEffect;
};

/// The stamping that announces the charge.
class HoofState : public BreakableState {
public:
    explicit HoofState(MammothBoss& boss);
};

class RunState : public MammothBossState {
public:
    explicit RunState(MammothBoss& boss);
};

class StunState : public MammothBossState {
public:
    explicit StunState(MammothBoss& boss);
};

}  // namespace game::mammoth
