#pragma once

namespace game {

/// Teaches the running engine every type that the game's content names.
void RegisterContentTypes();

}  // namespace game
