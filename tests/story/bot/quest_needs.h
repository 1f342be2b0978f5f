#pragma once

#include <optional>
#include <string>

#include "economy/items/weapon_type.h"
#include "story/bot/facts.h"

// What the quests whose scripts name a thing ask for, as their descriptions tell a player. Each answers nothing for the
// other quests.
namespace story {

game::Item* ItemToHold(const game::QuestConfig& quest, game::WeaponType weapon);
std::optional<game::EquipmentType> SlotToFill(const game::QuestConfig& quest);
std::optional<std::string> SceneToReach(const game::QuestConfig& quest);
/// The path of its card.
std::optional<std::string> EnemyToKill(const game::QuestConfig& quest);

}  // namespace story
