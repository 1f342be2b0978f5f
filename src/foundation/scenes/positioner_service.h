#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace game {

class IState;
class PlayerDataStorageService;
struct AppLoadedSceneSignal;

/// The one way to change scene: it fades out, leaves the old scene in good order, and sets the new one up.
class PositionerService : public engine::Service, public engine::Published<PositionerService> {
public:
    explicit PositionerService(PlayerDataStorageService& storage);

    /// The hero arrives at the portal that leads back, or with `atSpawn` at the spawn point. An unknown name means
    /// town.
    void TryChangeScene(const std::string& sceneName, bool atSpawn = false);
    /// The selected hero's scene, as the save has it.
    const std::string& CurrentScene() const;
    /// Where the hero is placed in the current scene.
    engine::Vec2 SpawnPoint() const;
    /// False from the start of a change until the new scene is set up.
    bool NetReady() const { return _netReady; }
    /// True from the start of a change until the screen begins to clear.
    bool IsChanging() const { return _transition.IsRunning() || !_netReady; }

private:
    void OnSceneLoaded(const AppLoadedSceneSignal& signal);

    PlayerDataStorageService& _storage;
    std::shared_ptr<IState> _sceneTransitionState;
    std::string _previousScene;
    engine::RoutineHandle _transition;
    bool _isConnectedScene = false;
    bool _netReady = false;
};

}  // namespace game
