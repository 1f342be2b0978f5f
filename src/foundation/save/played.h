#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/json.h"

namespace game {
struct MetaModel;
struct PlayerDataModel;
}  // namespace game

/// What "played" means of a save and of its heroes, for every rule that reads a played save more strictly.
namespace game::played {

/// A save has been written by the game once it is stamped or of a version: every writer puts both.
bool Written(const MetaModel& meta);
/// A hero stands in a scene once it has been placed, beyond the scene of one never placed.
bool Placed(std::string_view scene);
/// Some hero of the save's text has been placed, which only play does.
bool SomeHeroPlaced(const engine::Json& save);
/// A hero has been played when it is the one selected, which was loaded before every save, when it has been placed, or
/// when it holds what only play in a scene gives: a class, a scene visited, a quest, a kill. A hero only created
/// stands nowhere with its lists empty (though a look at it may give it a skill record).
bool Hero(const PlayerDataModel& model, std::size_t index);

}  // namespace game::played
