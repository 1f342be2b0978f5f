#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `foundation/` that content names.
void RegisterFoundationTypes(engine::ContentTypes& types);

}  // namespace game
