#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {
class SignalBus;
}

namespace game {

class FloorRewardScriptable;
class IEnemyTracker;
class ITowerTimer;
class NewTowerService;
struct FloorInstance;

class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual void StartLevel(const FloorInstance& floor) = 0;
};

/// Runs one floor, which is won when its enemies are dead or lost when its time is up, whichever comes first.
class LevelController : public engine::Service, public ILevelController {
public:
    LevelController(ITowerTimer& timer, IEnemyTracker& enemyTracker, engine::SignalBus& signalBus,
                    NewTowerService& tower);

    void StartLevel(const FloorInstance& floor) override;
    void Tick() override;
    bool IsActive() const { return _isActive; }

private:
    void Fail();
    void Win();

    ITowerTimer& _timer;
    IEnemyTracker& _enemyTracker;
    engine::SignalBus& _signalBus;
    NewTowerService& _newTowerService;
    FloorRewardScriptable* _rewards = nullptr;
    int _currentFloorIndex = 0;
    bool _isActive = false;
};

/// Starts the floor that its scene was loaded for. A scene that was entered in another way stays empty.
class TowerBootstrapper : public engine::Component {
    void Start() override;
};

}  // namespace game
