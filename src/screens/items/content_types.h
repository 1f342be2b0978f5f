#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `screens/items/` that content names.
void RegisterItemScreenTypes(engine::ContentTypes& types);

}  // namespace game
