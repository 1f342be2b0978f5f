#pragma once

#include <vector>

#include "world/bosses/strikes.h"

namespace engine {
class LineRenderer;
}

namespace game::jotunn {

class BreathAttack : public MagicStrike {};
/// Where the laser burns the ground.
class LaserAttack : public MagicStrike {};
class SlamAttack : public PhysicalStrike {};
class SwipeAttack : public PhysicalStrike {};

/// Makes the laser's burn area chase the hero, with a beam from each eye.
class LaserMover : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Enable(engine::Vec2 start);
    void Disable() { Switch(false); }

private:
    void Update() override;
    void Switch(bool on);
    void AimAt(engine::Vec2 point) const;

    std::vector<engine::Handle<engine::LineRenderer>> _lasers;
    engine::Handle<LaserAttack> _burnArea;
    float _speed = 0;
    bool _firing = false;
};

}  // namespace game::jotunn
