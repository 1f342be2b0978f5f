#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace engine {
class GameObject;
}

// What a player can see of the world, and where they would tap. Points are screen pixels from the lower left.
namespace playtest {

/// The active objects of that name; "outer/inner" names a child.
std::vector<engine::GameObject*> ObjectsNamed(const std::string& name);
/// On the screen, and not under the interface.
bool ReachesWorld(engine::Vec2 point);
/// A point on the object's collider; none when it is off the screen or covered.
std::optional<engine::Vec2> TapPoint(const engine::GameObject& object);
/// A point on open ground, as near to the world position as the screen allows.
std::optional<engine::Vec2> GroundTowards(engine::Vec2 position);
std::string DumpScene();

}  // namespace playtest
