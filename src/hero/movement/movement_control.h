#pragma once

#include <deque>
#include <optional>

#include "engine/scene/component.h"

namespace game {

class PlayerCharacter;

/// Walks and climbs a hero from cell to cell towards a target, with the matching animations.
class MovementControl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Plans a new path, unless that cell is the target already.
    void SetTarget(engine::Cell cell);
    /// Without force, a hero on a ladder finishes its path.
    void Stop(bool force);
    /// One physics step of walking.
    void Move(float speed);
    void RotateTo(engine::Vec2 point);
    /// In units a second.
    void SetMoveSpeed(float speed) { _movespeed = speed; }
    float MoveSpeed() const { return _movespeed; }

    const std::optional<engine::Cell>& Target() const { return _target; }
    bool IsMoving() const { return _destinationPoint.has_value(); }

    /// Raised at the end of the path, and again on every physics step of standing still.
    engine::Event<> Arrived;

protected:
    void Awake() override;

private:
    void FixedUpdate() override { Move(_movespeed); }
    void CalulatePath();
    void CalculateDestination();

    engine::Handle<PlayerCharacter> _view;
    /// From a cell's corner to the point that is walked to.
    engine::Vec2 _offset{0.5f, 0};
    std::optional<engine::Vec2> _destinationPoint;
    std::deque<engine::Cell> _path;
    std::optional<engine::Cell> _target;
    float _movespeed = 1;
};

}  // namespace game
