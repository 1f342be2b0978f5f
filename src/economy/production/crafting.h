#pragma once

namespace game {

class Recipe;

/// Makes a recipe at once, from and into the current hero's inventory.
namespace crafting {

/// A free slot for each output, even for one that would stack.
bool HasRoomFor(const Recipe& recipe);
/// False, changing nothing, without the room or the materials.
bool TryCraft(const Recipe& recipe);

}  // namespace crafting
}  // namespace game
