#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `economy/` that content names.
void RegisterEconomyTypes(engine::ContentTypes& types);

}  // namespace game
