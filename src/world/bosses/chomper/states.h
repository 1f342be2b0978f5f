#pragma once

#include "world/bosses/chomper/chomper_boss.h"
#include "world/bosses/plain_states.h"

namespace game::chomper {

using ChomperBossState = PlainBossState<ChomperBoss>;

class IdleState : public ChomperBossState {
public:
    explicit IdleState(ChomperBoss& boss) : PlainBossState(boss) {}
    void Update() override;
};

class ChompState : public ChomperBossState {
public:
    explicit ChompState(ChomperBoss& boss);
    /// A dying boss must not bite when it has fallen.
    void Interrupt() override;

private:
    engine::RoutineHandle _chomp;
};

class RootState : public ChomperBossState {
public:
    explicit RootState(ChomperBoss& boss);
    void Interrupt() override { _roots.Stop(); }

private:
    engine::RoutineHandle _roots;
};

class SpitState : public ChomperBossState {
public:
    explicit SpitState(ChomperBoss& boss);
    /// A dying boss must not spit: nothing would clear the gas again.
    void Interrupt() override { _spit.Stop(); }

private:
    engine::RoutineHandle _spit;
};

/// Lasts until the spit guy or the boss dies.
class GasState : public ChomperBossState {
public:
    explicit GasState(ChomperBoss& boss);
    void OnExit() override;

private:
    engine::RoutineHandle _gas;
};

}  // namespace game::chomper
