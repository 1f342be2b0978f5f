#pragma once

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class IFloorFactory;
class ISceneLayoutSelector;
class ITowerSceneLoader;
class PlayerDataStorageService;
class TowerLayout;
struct TowerData;

/// Owns the tower's tickets and the progress up it, and starts its floors.
class NewTowerService : public engine::Service, public engine::Published<NewTowerService> {
public:
    static constexpr int TicketsPerDay = 10;
    /// With the new count, when the day changes.
    static inline engine::Event<int> OnEntranceTicketsChanged;

    NewTowerService(IFloorFactory& floorFactory, ISceneLayoutSelector& sceneSelector, ITowerSceneLoader& sceneLoader,
                    PlayerDataStorageService& storage, const TowerLayout& layout);

    TowerData& Model() const;
    int Tickets() const;
    /// The highest completed floor.
    int ReachedFloor() const;
    bool CanEnter() const;

    /// Spends a ticket on the floor above the highest completed one.
    void StartNextFloor();
    void AddTicket();

private:
    void ResetTickets();

    IFloorFactory& _floorFactory;
    ISceneLayoutSelector& _sceneSelector;
    ITowerSceneLoader& _sceneLoader;
    PlayerDataStorageService& _storage;
    const TowerLayout& _layout;
};

}  // namespace game
