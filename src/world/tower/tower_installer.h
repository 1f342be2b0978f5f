#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// The installer of a tower floor's scene: gives it the services that spawn, time and judge the floor.
class TowerInstaller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    const std::vector<engine::Vec2>& SpawnPoints() const { return _spawnPoints; }

private:
    void Install() override;

    std::vector<engine::Vec2> _spawnPoints;
};

}  // namespace game
