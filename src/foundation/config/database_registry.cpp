/*
 * Searches the database folder for the first asset that passes the caller's type test, and
 * remembers it by type for later calls.
 */
#include "foundation/config/database_registry.h"

#include "engine/core/log.h"
#include "foundation/config/configs.h"

namespace game {

engine::Asset* DatabaseRegistry::Find(const std::type_info& type, engine::detail::TypeTest fits) {
    if (const auto cached = _cache.find(type); cached != _cache.end()) return cached->second;
    for (engine::Asset* asset : engine::Resources::LoadAll<engine::Asset>("Databases")) {
        if (fits(*asset)) return _cache[type] = asset;
    }
    // A miss is not cached, so a further request searches and logs again.
    engine::Log::Error(fmt::format("[DatabaseRegistry] No {} found in Resources/Databases/", SimpleTypeName(type)));
    return nullptr;
}

}  // namespace game
