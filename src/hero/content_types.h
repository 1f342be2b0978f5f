#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `hero/` that content names.
void RegisterHeroTypes(engine::ContentTypes& types);

}  // namespace game
