#pragma once

#include <string>

#include "engine/core/published.h"
#include "world/tower/floor_instance.h"

namespace game {

class SceneLayoutConfig;
class TowerLayout;

/// Turns a floor number into a floor.
class IFloorFactory : public engine::Published<IFloorFactory> {
public:
    virtual ~IFloorFactory() = default;
    virtual FloorInstance GenerateFloor(int index) const = 0;
};

/// Chooses where a floor is played.
class ISceneLayoutSelector {
public:
    virtual ~ISceneLayoutSelector() = default;
    /// Empty when there is no scene to choose.
    virtual std::string GetSceneForFloor(const FloorInstance& floor) const = 0;
};

/// Replaces the current scene with a floor's.
class ITowerSceneLoader {
public:
    virtual ~ITowerSceneLoader() = default;
    virtual void LoadFloorScene(const std::string& scene, const FloorInstance& floor) = 0;
};

/// Builds floors from the tower's layout.
class DefaultFloorFactory : public engine::Service, public IFloorFactory {
public:
    explicit DefaultFloorFactory(const TowerLayout& layout) : _layout(layout) {}
    FloorInstance GenerateFloor(int index) const override;

private:
    const TowerLayout& _layout;
};

/// Takes the floor's own scene if it names one, and otherwise any of the usual ones.
class RandomSceneLayoutSelector : public engine::Service, public ISceneLayoutSelector {
public:
    explicit RandomSceneLayoutSelector(const SceneLayoutConfig& config) : _config(config) {}
    std::string GetSceneForFloor(const FloorInstance& floor) const override;

private:
    const SceneLayoutConfig& _config;
};

/// Loads at once, without the fade of an ordinary scene change, and hands the scene its `LoadedFloor`.
class TowerSceneLoader : public engine::Service, public ITowerSceneLoader {
public:
    void LoadFloorScene(const std::string& scene, const FloorInstance& floor) override;
};

}  // namespace game
