#pragma once

#include <map>
#include <typeindex>

#include "engine/assets/asset.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

/// Finds the one asset of a database type in the folder "Databases".
class DatabaseRegistry : public engine::Service, public engine::Published<DatabaseRegistry> {
public:
    /// Logs an error and answers null when there is none.
    template <class T>
    static T* Get() {
        return static_cast<T*>(Instance->Find(typeid(T), engine::detail::IsA<T>));
    }

private:
    engine::Asset* Find(const std::type_info& type, engine::detail::TypeTest fits);

    std::map<std::type_index, engine::Asset*> _cache;
};

}  // namespace game
