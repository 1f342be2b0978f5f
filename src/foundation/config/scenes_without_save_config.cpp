/*
 * Reads three required lists of scene names and answers whether a scene is in one of them.
 */
#include "foundation/config/scenes_without_save_config.h"

namespace game {

void ScenesWithoutSaveConfig::Describe(engine::Fields& fields) {
    fields.Required("initScenes", _initScenes);
    fields.Required("townScenes", _townScenes);
    fields.Required("scenes", _scenes);
}

bool ScenesWithoutSaveConfig::IsInitScene(std::string_view sceneName) const {
    return std::ranges::count(_initScenes, sceneName) > 0;
}

bool ScenesWithoutSaveConfig::IsTownScene(std::string_view sceneName) const {
    return std::ranges::count(_townScenes, sceneName) > 0;
}

bool ScenesWithoutSaveConfig::IsWithoutSave(std::string_view sceneName) const {
    // The lists are independent: a scene in `townScenes` counts as without saves only if `scenes`
    // names it too.
    return std::ranges::count(_scenes, sceneName) > 0;
}

}  // namespace game
