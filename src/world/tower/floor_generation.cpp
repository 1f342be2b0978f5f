/*
 * Turns a floor number into a playable floor, picks a scene for it and loads that scene. The floor
 * carries the scene name that its behavior sets, and the selector prefers it to a random pick. The
 * loader then puts the floor into the new scene's services, where the scene's start code looks for
 * it.
 */
#include "world/tower/floor_generation.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "ports/room_service.h"
#include "world/tower/tower_assets.h"

namespace game {

FloorInstance DefaultFloorFactory::GenerateFloor(int index) const {
    const FloorDefinition& definition = _layout.GetFloorDefinition(index);
    const FloorBehavior& behavior = *definition.behavior;
    return {.FloorIndex = index,
            .Spawns = behavior.GenerateSpawns(index, definition.enemyCard, *definition.difficultyProfile),
            .Timer = behavior.timer,
            .Rewards = definition.difficultyProfile->GetRewardForFloor(index),
            .OverridenScene = behavior.overrideScene};
}

std::string RandomSceneLayoutSelector::GetSceneForFloor(const FloorInstance& floor) const {
    if (!floor.OverridenScene.empty()) return floor.OverridenScene;
    if (_config.scenes.empty()) {
        engine::Log::Error("No tower layout scenes assigned in SceneLayoutConfig.");
        return {};
    }
    // Relies on Range leaving out its upper bound: 3 scenes must give an index from 0 to 2.
    return _config.scenes[engine::Random::Range(0, static_cast<int>(_config.scenes.size()))];
}

void TowerSceneLoader::LoadFloorScene(const std::string& scene, const FloorInstance& floor) {
    // A floor is played alone, and the town's other players must not follow the hero into it.
    if (IRoomService::Instance) IRoomService::Instance->LeaveRoomForSceneChange();
    // The callback captures the floor by value, so it does not depend on the caller's object still
    // being alive.
    engine::World::LoadScene(scene, [floor](engine::Container& services) { services.Add<LoadedFloor>(floor); });
}

}  // namespace game
