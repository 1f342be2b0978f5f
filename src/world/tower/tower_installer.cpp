/*
 * Wires up a floor scene's services by hand, each built from references to those added before it.
 * The spawner needs the factory and the points, and the controller needs the timer and the
 * tracker, so the order of the calls matters.
 */
#include "world/tower/tower_installer.h"

#include "engine/core/signal_bus.h"
#include "engine/scene/world.h"
#include "world/tower/enemy_tracker.h"
#include "world/tower/level_controller.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_spawning.h"
#include "world/tower/tower_timer.h"

namespace game {

void TowerInstaller::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("spawnPoints", _spawnPoints);
    // The provider reads a point by index and wraps by their number, so it cannot serve an empty
    // list.
    fields.Check(!_spawnPoints.empty(), "a floor needs spawn points");
}

void TowerInstaller::Install() {
    engine::Container& services = engine::World::SceneServices();
    engine::SignalBus& signalBus = *engine::SignalBus::Instance;
    auto& factory = services.Add<EnemyFactory>(signalBus);
    auto& points = services.Add<SequentialSpawnPointProvider>(_spawnPoints);
    services.Add<TowerEnemySpawner>(factory, points);
    auto& timer = services.Add<TowerTimer>();
    auto& tracker = services.Add<EnemyTracker>(signalBus);
    // The tower service is not made here: its instance must exist before this runs.
    services.Add<LevelController>(timer, tracker, signalBus, *NewTowerService::Instance);
}

}  // namespace game
