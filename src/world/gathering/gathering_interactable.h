#pragma once

#include "engine/scene/component.h"
#include "hero/movement/interactable.h"

namespace engine {
class Animator;
class Particles;
class WorldBar;
}  // namespace engine

namespace game {

class GatheringConfig;
class KillTrigger;

/// An ore vein or a tree in the scene. `GatheringService` works it; this shows its health and its shaking.
class GatheringInteractable : public engine::Component, public IInteractable, public IAutoAttackable {
public:
    void Describe(engine::Fields& fields) override;

    void Interact() override;
    void StopInteraction() override;
    void ReceiveAttack(const std::shared_ptr<Attack>& attack) override;
    engine::Vec2 Position() const override { return Component::Position(); }

    const GatheringConfig& Config() const { return *_gatheringConfig; }
    void SetHealth(std::int64_t current, std::int64_t maximum);
    /// Drains the bar, and refills it after a moment.
    void SetHealthFullAndEmpty();
    void NotifyKillTriggers() const;

private:
    engine::Routine SlideTo(float value);
    engine::Routine DrainAndRefill();
    void Animate(engine::Routine slide);

    GatheringConfig* _gatheringConfig = nullptr;
    engine::Handle<engine::WorldBar> _progressSlider;
    bool _hasShakeEffect = false;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Particles> _particles;
    engine::RoutineHandle _slide;
};

}  // namespace game
