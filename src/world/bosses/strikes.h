#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "hero/damage/attack.h"

namespace engine {
class Animator;
class Collider;
class Prefab;
}  // namespace engine

namespace game {

class CharacterStatsCollection;

/// A boss's hit volume, which hurts a hero who overlaps its "Hostile" collider. It strikes with the "stats" that
/// content names, else its nearest parent's, else those that its maker hands it. It shares them, so it may outlive the
/// boss.
class Strike : public engine::Component, public IAttack {
public:
    void Describe(engine::Fields& fields) override;
    void SetCharacterStatsCollection(CharacterStatsCollection& stats);
    /// For a strike whose object has one.
    engine::Animator& GetAnimator() const;

protected:
    void Awake() override;
    /// Switches its object's collider.
    void SetHarmful(bool harmful) const;

    SharedStats _stats;

private:
    engine::Handle<CharacterStatsCollection> _source;
};

class PhysicalStrike : public Strike {
public:
    std::shared_ptr<Attack> CreateAttack() override;
};

class MagicStrike : public Strike {
public:
    std::shared_ptr<Attack> CreateAttack() override;
};

/// Takes a fixed share of the hero's maximum health.
class PercentStrike : public Strike {
public:
    std::shared_ptr<Attack> CreateAttack() override;

protected:
    explicit PercentStrike(float share) : _share(share) {}

private:
    float _share;
};

/// A magic strike that swells, burns for a moment and switches itself off.
class BurstStrike : public MagicStrike {
public:
    /// Run it on the boss, with this object switched on.
    engine::Routine Cast();

protected:
    virtual void StartCast();
    void StartAttack() const { SetHarmful(true); }
    void EndAttack() const;
};

/// A dragon's breath. It is timed either by `Cast` or by its clip's events "StartAttack" and "EndAttack".
class Firebreath : public BurstStrike {
public:
    using BurstStrike::StartCast;

private:
    void Awake() override;
};

/// A magic strike that is made where it will land, and plays a warning and then a hit, with a pair of clips a phase.
class AnimatorAttackLauncher : public MagicStrike {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void CastAttack(int phase);
    void CallIdleAnimate();
    void EndCast();

private:
    void Awake() override;
    void PlayAll(const std::vector<std::string>& clips) const;

    std::vector<engine::Handle<engine::Animator>> _animators;
    std::vector<std::string> _clipsStart, _clipsEnding;
    float _timeOfIdle = 1;
    int _phase = 0;
};

/// Replaces something that has hit the ground by a copy of the template, on the nearest whole height. It does so once,
/// however many ground colliders are met in one step.
void LandAs(engine::Prefab& prefab, engine::GameObject& fallen);

/// Shows its object's drawing, a mark on the ground, while another animator winds up for an attack.
class AttackWarning : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

private:
    void Awake() override;
    void OnStateEntered(const std::string& state);

    engine::Handle<engine::Animator> _attacker;
    std::string _state;
    /// 0 to show it for the whole state.
    float _seconds = 0;
    engine::RoutineHandle _hiding;
};

}  // namespace game
