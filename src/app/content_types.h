#pragma once

namespace game {

/// Teaches the running engine every type that the game's content names. The `UISystem` must exist.
void RegisterContentTypes();

}  // namespace game
