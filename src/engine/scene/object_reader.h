#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Builds a tree of objects from a template's JSON. The objects are in no scene yet, and none of them is awake.
class ObjectReader {
public:
    /// Throws `JsonError`.
    static std::unique_ptr<GameObject> Read(const std::string& name, const Json& definition);
    /// Follows a reference from one object of the tree to another; null when it leads nowhere.
    static GameObject* Resolve(GameObject& origin, std::string_view path);

private:
    // Two passes, so that a field can refer to any object of the tree.
    static std::unique_ptr<GameObject> Build(const std::string& key, const Json& definition);
    static void ReadComponents(GameObject& object, const Json& definition);
};

}  // namespace engine
