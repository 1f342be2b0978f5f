#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `world/bosses/` that content names.
void RegisterBossTypes(engine::ContentTypes& types);

}  // namespace game
