#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace game {

class IFloorFactory;
class NewTowerService;
class PlayerDataStorageService;
class TowerEssenceGeneratorConfig;
class TowerEssenceGeneratorService;
class TowerFloorVisual;
class TowerLayout;
class TowerUpgradesScriptable;

/// Keeps the tower window's list of floors current.
class TowerFloorPresenter : public engine::Service {
public:
    /// Construct it after the tower's service, which must count a won floor before the list is rebuilt.
    TowerFloorPresenter(PlayerDataStorageService& storage, IFloorFactory& floorFactory, NewTowerService& tower,
                        const TowerLayout& layout);

    void Dispose() override { ReleaseFloors(); }

private:
    void LoadFloors();
    void ReleaseFloors();
    std::shared_ptr<TowerFloorVisual> MakeFloor(int number);
    void OnStartFloorClicked();

    IFloorFactory& _floorFactory;
    NewTowerService& _towerService;
    const TowerLayout& _layout;
    std::vector<std::shared_ptr<TowerFloorVisual>> _spawnedVisuals;
};

/// Joins the essence generator to the tower window's bar and collect button.
class TowerEssencePresenter : public engine::Service {
public:
    TowerEssencePresenter(PlayerDataStorageService& storage, TowerEssenceGeneratorService& generator,
                          const TowerEssenceGeneratorConfig& config);

private:
    void OnLoaded();
    void OnCollectEssence();
    void OnEssenceChanged();
    void OnNextEssenceCalculated(int milliseconds);

    PlayerDataStorageService& _data;
    TowerEssenceGeneratorService& _generator;
    const TowerEssenceGeneratorConfig& _config;
    bool _subscribed = false;
};

/// Hands the tower window its upgrades whenever a save has been loaded.
class TowerUpgradesPresenter : public engine::Service {
public:
    TowerUpgradesPresenter(PlayerDataStorageService& storage, TowerUpgradesScriptable& config);
};

}  // namespace game
