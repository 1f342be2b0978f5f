#pragma once

#include <string>
#include <typeinfo>

#include "engine/assets/resources.h"

namespace game {

/// A class's name without its namespace, which is also its name in content.
std::string SimpleTypeName(const std::type_info& type);

/// The configuration asset "Configs/<class name>". Throws when it is missing or broken. Not for every frame.
template <class T>
T& Config() {
    return engine::Resources::Require<T>("Configs/" + SimpleTypeName(typeid(T)));
}

}  // namespace game
