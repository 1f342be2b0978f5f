/*
 * Reads the table of keys and paths, and reports each entry whose full path, folder included, has
 * no resource behind it.
 */
#include "foundation/config/resource_map.h"

namespace game {

void ResourceMap::Describe(engine::Fields& f) {
    f("mapResources", _mapResources);
}

void ResourceMap::Validate(engine::Problems& problems) {
    for (const auto& [key, path] : _mapResources) {
        if (!engine::Resources::Instance->Exists(GetFullPath(key))) {
            problems.Add(fmt::format("{} maps to {}, which does not exist", key, GetFullPath(key)));
        }
    }
}

}  // namespace game
