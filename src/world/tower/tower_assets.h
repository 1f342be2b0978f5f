#pragma once

#include <string>
#include <vector>

#include "economy/trading/market_lot.h"
#include "engine/assets/asset.h"
#include "world/tower/floor_instance.h"

namespace game {

class GrowthRate;

/// What winning one floor grants. Each lot names a different tradable.
class FloorRewardScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> lots;
};

/// The rewards of all floors, by floor number. Floors count from 1, so the first entry is never won.
class TowerRewardsScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    FloorRewardScriptable* GetRewardsForFloor(int floor) const { return rewards.at(floor); }

    std::vector<FloorRewardScriptable*> rewards;
};

/// How strength and rewards grow with the floor number.
class DifficultyProfile : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    float GetHealthMultiplier(int floor) const;
    float GetAttackMultiplier(int floor) const;
    FloorRewardScriptable* GetRewardForFloor(int floor) const { return rewards->GetRewardsForFloor(floor); }

    GrowthRate* healthCurve = nullptr;
    GrowthRate* attackCurve = nullptr;
    TowerRewardsScriptable* rewards = nullptr;
};

/// The shape of a floor: how many enemies, how tough, and how much time.
class FloorBehavior : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    std::vector<SpawnData> GenerateSpawns(int floor, EnemyCard* card, const DifficultyProfile& profile) const;

    int count = 1;
    float healthMultiplier = 1, attackMultiplier = 1;
    /// In seconds.
    float timer = 0;
    /// Empty for any of the usual floor scenes.
    std::string overrideScene;
};

/// One kind of floor.
class FloorDefinition : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    EnemyCard* enemyCard = nullptr;
    DifficultyProfile* difficultyProfile = nullptr;
    FloorBehavior* behavior = nullptr;
};

/// The floors by number. The climb runs from 1 to the last entry.
class TowerLayout : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;
    /// Past the end, the definitions repeat.
    const FloorDefinition& GetFloorDefinition(int index) const { return *floors.at(index % floors.size()); }

    std::vector<FloorDefinition*> floors;
};

/// The interchangeable floor scenes.
class SceneLayoutConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::vector<std::string> scenes;
};

/// What the tower's keeper sells.
class TowerUpgradesScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> upgrades;
};

/// How fast essence gathers, and how much of it the store holds, for each completed floor.
class TowerEssenceGeneratorConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    float updatesPerSecond = 4;
    float essencePerFloorPerHour = 1;
    float capPerFloorMultiplier = 18;
};

}  // namespace game
