#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {
class SignalBus;
}

namespace game {

class FloorRewardScriptable;
class NewTowerService;
struct FloorInstance;

class ITowerTimer {
public:
    virtual ~ITowerTimer() = default;
    virtual void Start(float seconds) = 0;
    virtual void Update(float deltaSeconds) = 0;

    engine::Event<> TimeExpired;
};

class IEnemyTracker {
public:
    virtual ~IEnemyTracker() = default;
    virtual void Initialize(int expectedCount) = 0;
    virtual void OnEnemyDefeated() = 0;

    engine::Event<> AllEnemiesDefeated;
};

class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual void StartLevel(const FloorInstance& floor) = 0;
};

/// Counts a floor's time down on the floor screen.
class TowerTimer : public engine::Service, public ITowerTimer {
public:
    void Start(float seconds) override;
    void Update(float deltaSeconds) override;

private:
    float _remainingTime = 0;
    bool _running = false;
};

/// Counts a floor's enemies down on the floor screen.
class EnemyTracker : public engine::Service, public IEnemyTracker {
public:
    explicit EnemyTracker(engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    using Service::Initialize;
    void Initialize(int expectedCount) override;
    void OnEnemyDefeated() override;

private:
    void ShowRemaining() const;

    engine::SignalBus& _signalBus;
    int _remaining = 0;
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
