#pragma once

namespace game {

/// Teaches the running engine every type and file format that the game's content uses.
void RegisterContentTypes();

}  // namespace game
