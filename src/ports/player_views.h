#pragma once

#include <string>

#include "engine/core/published.h"

namespace game {

/// The views of the players in the scene.
class IPlayerViews : public engine::Published<IPlayerViews> {
public:
    virtual ~IPlayerViews() = default;

    /// Drops the other players of the last scene, and creates and binds the hero's view at the spawn point.
    virtual void OnSceneLoaded(const std::string& sceneName) = 0;
};

}  // namespace game
