/*
 * Keeps each registered scene's arrival places by name. Both lookups hand out copies, and answer
 * an unknown name with an empty result without adding an entry for it.
 */
#include "foundation/scenes/scene_portal_cache.h"

namespace game {

void ScenePortalCache::RegisterScene(const std::string& sceneName, std::vector<PortalPlace> portals,
                                     std::optional<engine::Vec2> spawn) {
    // Registering a name again replaces its earlier places.
    _scenes[sceneName] = {std::move(portals), spawn};
}

std::vector<ScenePortalCache::PortalPlace> ScenePortalCache::GetPortals(const std::string& sceneName) const {
    const auto scene = _scenes.find(sceneName);
    return scene == _scenes.end() ? std::vector<PortalPlace>() : scene->second.portals;
}

std::optional<engine::Vec2> ScenePortalCache::GetSpawn(const std::string& sceneName) const {
    const auto scene = _scenes.find(sceneName);
    return scene == _scenes.end() ? std::nullopt : scene->second.spawn;
}

}  // namespace game
