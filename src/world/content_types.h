#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `world/` that content names, but for the bosses.
void RegisterWorldTypes(engine::ContentTypes& types);

}  // namespace game
