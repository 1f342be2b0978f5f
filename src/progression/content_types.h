#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `progression/` that content names.
void RegisterProgressionTypes(engine::ContentTypes& types);

}  // namespace game
