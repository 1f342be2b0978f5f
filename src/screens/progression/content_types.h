#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `screens/progression/` that content names.
void RegisterProgressionScreenTypes(engine::ContentTypes& types);

}  // namespace game
