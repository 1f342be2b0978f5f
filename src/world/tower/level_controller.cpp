/*
 * Plays one tower floor from its start to a single result. The bootstrapper takes the floor handed
 * to its scene, has the enemies spawned and starts the level, which sets the timer and the enemy
 * count. The first of their two events ends the floor: both handlers clear the same active flag,
 * and the one that finds it already cleared does nothing.
 */
#include "world/tower/level_controller.h"

#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/world.h"
#include "foundation/signals.h"
#include "ports/tower_floor_screen.h"
#include "world/tower/enemy_tracker.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_assets.h"
#include "world/tower/tower_spawning.h"
#include "world/tower/tower_timer.h"

namespace game {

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
    // The count comes from the floor's spawn list and not from the spawner, so each entry must
    // become one enemy whose death is signalled, or the floor cannot be won.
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
    // Reads and clears the flag in one step, so a second win, or one after the time ran out,
    // grants nothing.
    if (!std::exchange(_isActive, false)) return;
    const Grant rewards = ToGrant(_rewards->lots);
    // The ticket comes back before the screen reads the count: entering with 4 leaves 3, and the
    // win makes it 4 again.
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
    // A scene without a floor may lack these services, but one with a floor to play may not.
    if (!spawner || !level) throw std::logic_error("A tower scene needs a TowerInstaller");
    spawner->SpawnEnemies(loaded->floor.Spawns);
    level->StartLevel(loaded->floor);
}

}  // namespace game
