#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "world/bosses/boss_base.h"

namespace game {

/// The base of a boss's record of one phase.
struct PhaseBase {};

template <class Phase>
class IPhaseble {
public:
    virtual ~IPhaseble() = default;
    virtual void ApplyPhase(const Phase& phase, int index) = 0;
};

/// Walks a boss through its phases. A subclass says when one ends.
template <class Enemy, class Phase>
class PhaseController {
public:
    virtual ~PhaseController() = default;

    void Describe(engine::Fields& fields) {
        fields.Required("phases", _phases);
        fields.Check(!_phases.empty(), "there must be a phase");
    }
    void SetEnemy(Enemy& enemy) {
        _enemy = &enemy;
        CurrentPhase = -1;
        NextPhase();
    }
    void NextPhase() {
        ++CurrentPhase;
        if (const Phase* phase = Current()) _enemy->ApplyPhase(*phase, CurrentPhase);
    }
    /// Moves on by at most one phase, and says whether it did.
    bool CheckEndCondition() {
        if (!Current() || !HasEnded(*Current())) return false;
        NextPhase();
        return true;
    }
    /// Null past the last phase.
    const Phase* Current() const {
        const auto index = static_cast<std::size_t>(CurrentPhase);
        return index < _phases.size() ? &_phases[index] : nullptr;
    }

    int CurrentPhase = -1;

protected:
    virtual bool HasEnded(const Phase&) const { return false; }

    Enemy* _enemy = nullptr;

private:
    std::vector<Phase> _phases;
};

/// A boss with pooled states, which its animation events drive.
class PhasedBoss : public BossBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetState(std::shared_ptr<BossState> state, bool interrupt = false) override;
    /// Does nothing once the boss is dead. The current type is left and entered again.
    template <class State>
    void SetState() {
        if (!alive) return;
        _bossStatePool.ReturnState(dynamic_cast<IPoolableBossState*>(CurrentState.get()));
        SetState(_bossStatePool.GetState<State>());
    }

    /// From 0 to 1; below 0 after an overkill.
    float GetPercentHp() const { return CurrentHealth / FullHealth(); }
    float DistanceToPlayer() const;
    bool PlayerInMelee() const { return DistanceToPlayer() < _meleeDistance; }

protected:
    void Awake() override;

private:
    BossStatePool _bossStatePool{*this};
    engine::Handle<engine::GameObject> _pointOfMeleeDistance;
    float _meleeDistance = 0;
};

/// A pooled state of one kind of boss, whose animator flag is on while the state is current.
template <class BossType>
class PooledBossState : public BossState, public IPoolableBossState {
public:
    void OnEnter() override { SetFlag(_flag, true); }
    void OnExit() override { SetFlag(_flag, false); }
    void Interrupt() override { SetFlag(_flag, false); }
    void ResetState() override {}
    void SetBoss(BossBase& boss) override { Boss = &static_cast<BossType&>(boss); }

protected:
    explicit PooledBossState(const char* flag) : _flag(flag) {}
    void SetFlag(const char* flag, bool on) const { Boss->BossAnimator().SetBool(flag, on); }

    BossType* Boss = nullptr;

private:
    const char* _flag;
};

}  // namespace game
