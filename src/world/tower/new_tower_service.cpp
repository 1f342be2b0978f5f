/*
 * Keeps the tower's tickets and progress in the player's stored data and starts the next floor. A
 * start builds the floor, chooses its scene, spends a ticket and loads the scene; a win signal
 * later raises the completed floor. No copy of this state is held here, as each read and write
 * goes through the storage's model.
 */
#include "world/tower/new_tower_service.h"

#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "foundation/time/daily_reset_service.h"
#include "ports/window_service.h"
#include "world/tower/floor_generation.h"
#include "world/tower/tower_assets.h"

namespace game {

NewTowerService::NewTowerService(IFloorFactory& floorFactory, ISceneLayoutSelector& sceneSelector,
                                 ITowerSceneLoader& sceneLoader, PlayerDataStorageService& storage,
                                 const TowerLayout& layout)
    : _floorFactory(floorFactory),
      _sceneSelector(sceneSelector),
      _sceneLoader(sceneLoader),
      _storage(storage),
      _layout(layout) {
    DailyResetService::DaysPassed.Subscribe(this, &NewTowerService::ResetTickets);
    engine::SignalBus::Instance->Subscribe<TowerWonSignal>(this, [this] { ++Model().lastCompletedFloor; });
}

TowerData& NewTowerService::Model() const {
    return _storage.Model().Tower;
}

int NewTowerService::Tickets() const {
    return Model().entranceTickets;
}

int NewTowerService::ReachedFloor() const {
    return Model().lastCompletedFloor;
}

bool NewTowerService::CanEnter() const {
    // The last floor's index is the size less 1: with 11 entries, 9 completed floors still let the
    // hero in and 10 do not. The signed size makes an empty list give -1 instead of wrapping
    // round.
    return Tickets() > 0 && ReachedFloor() < std::ssize(_layout.floors) - 1;
}

void NewTowerService::StartNextFloor() {
    if (!CanEnter()) return engine::Log::Error("Not enough tower tickets");
    const FloorInstance floor = _floorFactory.GenerateFloor(ReachedFloor() + 1);
    const std::string scene = _sceneSelector.GetSceneForFloor(floor);
    if (scene.empty()) return;
    // Spent only once a scene is found, so a floor with nowhere to be played costs nothing.
    --Model().entranceTickets;
    if (IWindowService::Instance) IWindowService::Instance->CloseAllWindows();
    _sceneLoader.LoadFloorScene(scene, floor);
}

void NewTowerService::AddTicket() {
    ++Model().entranceTickets;
}

void NewTowerService::ResetTickets() {
    // Sets the count instead of adding to it, so both 3 and 14 tickets become 10.
    Model().entranceTickets = TicketsPerDay;
    OnEntranceTicketsChanged.Raise(TicketsPerDay);
}

}  // namespace game
