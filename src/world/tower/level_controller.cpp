#include "world/tower/level_controller.h"

#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/world.h"
#include "foundation/signals.h"
#include "ports/tower_floor_screen.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_assets.h"
#include "world/tower/tower_spawning.h"

namespace game {

void TowerTimer::Start(float seconds) {
    _remainingTime = seconds;
    _running = true;
}

void TowerTimer::Update(float deltaSeconds) {
    if (!_running) return;
    _remainingTime -= deltaSeconds;
    if (auto* screen = ITowerFloorScreen::Instance) screen->SetTimer(std::max(0.f, _remainingTime));
    if (_remainingTime > 0) return;
    _running = false;
    TimeExpired.Raise();
}

void EnemyTracker::Initialize(int expectedCount) {
    _remaining = expectedCount;
    engine::Log::Info(fmt::format("Initialize Enemies {}", expectedCount));
    _signalBus.Subscribe<MonsterKilledSignal>(this, &EnemyTracker::OnEnemyDefeated);
    ShowRemaining();
}

void EnemyTracker::OnEnemyDefeated() {
    engine::Log::Info(fmt::format("Enemy Defeated: {}", --_remaining));
    ShowRemaining();
    if (_remaining <= 0) AllEnemiesDefeated.Raise();
}

void EnemyTracker::ShowRemaining() const {
    if (auto* screen = ITowerFloorScreen::Instance) screen->SetEnemies(_remaining);
}

LevelController::LevelController(ITowerTimer& timer, IEnemyTracker& enemyTracker, engine::SignalBus& signalBus,
                                 NewTowerService& tower)
    : _timer(timer), _enemyTracker(enemyTracker), _signalBus(signalBus), _newTowerService(tower) {
    timer.TimeExpired.Subscribe(this, &LevelController::Fail);
    enemyTracker.AllEnemiesDefeated.Subscribe(this, &LevelController::Win);
}

void LevelController::StartLevel(const FloorInstance& floor) {
    _isActive = true;
    _rewards = floor.Rewards;
    _currentFloorIndex = floor.FloorIndex;
    _timer.Start(floor.Timer);
    _enemyTracker.Initialize(static_cast<int>(floor.Spawns.size()));
    if (auto* screen = ITowerFloorScreen::Instance) screen->EnableTimer();
}

void LevelController::Tick() {
    if (_isActive) _timer.Update(engine::Time::Delta());
}

void LevelController::Fail() {
    if (!std::exchange(_isActive, false)) return;
    if (auto* screen = ITowerFloorScreen::Instance) {
        screen->LevelFail(_newTowerService.Tickets(), _newTowerService.CanEnter(), _currentFloorIndex);
    }
}

void LevelController::Win() {
    if (!std::exchange(_isActive, false)) return;
    const Grant rewards = ToGrant(_rewards->lots);
    _newTowerService.AddTicket();
    Trader::Add(rewards, true);
    _signalBus.Fire<TowerWonSignal>();
    if (auto* screen = ITowerFloorScreen::Instance) {
        screen->LevelSuccess(_newTowerService.Tickets(), _newTowerService.CanEnter(), _currentFloorIndex, rewards);
    }
}

void TowerBootstrapper::Start() {
    const engine::Container& services = engine::World::SceneServices();
    const auto* loaded = services.Find<LoadedFloor>();
    if (!loaded) return;
    auto* spawner = services.Find<IEnemySpawner>();
    auto* level = services.Find<ILevelController>();
    if (!spawner || !level) throw std::logic_error("A tower scene needs a TowerInstaller");
    spawner->SpawnEnemies(loaded->floor.Spawns);
    level->StartLevel(loaded->floor);
}

}  // namespace game
