#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// Teaches the engine the types of `online/` that content names.
void RegisterOnlineTypes(engine::ContentTypes& types);

}  // namespace game
