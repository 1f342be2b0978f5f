#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace game {

/// Marks where the hero is placed when no portal applies.
class PlayerSpawnPoint : public engine::Component {};

/// The places at which a hero can arrive, for each scene that has been loaded.
class ScenePortalCache : public engine::Service, public engine::Published<ScenePortalCache> {
public:
    struct PortalPlace {
        /// The scene that it leads to.
        std::string sceneName;
        engine::Vec2 position;
    };

    void RegisterScene(const std::string& sceneName, std::vector<PortalPlace> portals,
                       std::optional<engine::Vec2> spawn);
    std::vector<PortalPlace> GetPortals(const std::string& sceneName) const;
    std::optional<engine::Vec2> GetSpawn(const std::string& sceneName) const;

private:
    struct Places {
        std::vector<PortalPlace> portals;
        std::optional<engine::Vec2> spawn;
    };

    std::map<std::string, Places> _scenes;
};

}  // namespace game
