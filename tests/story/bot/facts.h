#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/quests_names.h"
#include "foundation/save/item_detail.h"

namespace game {
class EquippableItem;
class Item;
class QuestConfig;
}  // namespace game

// What a player reads off the screen. Nothing here changes the game.
namespace story {

using Stack = std::shared_ptr<game::ItemDetail>;

/// Game seconds since the launch.
double Now();
const std::string& Scene();
bool HasVisited(const std::string& scene);
int Level();
float Gold();
/// The share of health that is left.
float Health();
/// Null once the story is over.
game::QuestConfig* CurrentQuest();
bool IsDone(game::QuestsNames quest);
bool IsClaimed(const game::QuestConfig& quest);
/// Every story quest that can be played, in order.
std::vector<game::QuestConfig*> StoryQuests();

game::Item& ItemWithGuid(const std::string& guid);
const game::EquippableItem* AsGear(const game::Item* item);
/// How many the bag holds.
int Held(const game::Item& item);
int FreeSlots();
/// The stacks in the bag, without its empty slots.
std::vector<Stack> Bag();
/// Null when the bag has none.
Stack FindInBag(const game::Item& item);
Stack Worn(game::EquipmentType slot);

}  // namespace story
