#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "world/tower/runtime_stats_collection.h"

namespace game {

class EnemyCard;
class FloorRewardScriptable;

/// One enemy of a floor.
struct SpawnData {
    EnemyCard* Card = nullptr;
    RuntimeStatsCollection Stats;
};

/// A floor that is ready to be played.
struct FloorInstance {
    int FloorIndex = 0;
    std::vector<SpawnData> Spawns;
    /// In seconds.
    float Timer = 0;
    FloorRewardScriptable* Rewards = nullptr;
    std::string OverridenScene;
};

/// Carries the floor into the container of the scene that is loaded for it.
class LoadedFloor : public engine::Service {
public:
    explicit LoadedFloor(FloorInstance instance) : floor(std::move(instance)) {}

    const FloorInstance floor;
};

}  // namespace game
