/*
 * Keeps one shared list of pickups, which add and remove themselves as they are enabled and
 * disabled. Both queries filter a copy, so a caller may destroy what it gets while looping over
 * it.
 */
#include "economy/loot/loot_manager.h"

#include <algorithm>

#include "economy/loot/loot_item.h"

namespace game {

void LootManager::RegisterLoot(LootItem* loot) {
    if (std::ranges::count(Instance->_lootItems, loot) == 0) Instance->_lootItems.push_back(loot);
}

void LootManager::UnregisterLoot(LootItem* loot) {
    // A pickup can be disabled when the service no longer exists, and then there is no list to
    // update.
    if (Instance) std::erase(Instance->_lootItems, loot);
}

std::vector<LootItem*> LootManager::GetAvailableLootItems() {
    std::vector<LootItem*> found = Instance->_lootItems;
    std::erase_if(found, [](const LootItem* loot) { return loot->Picked || loot->manualDropped; });
    return found;
}

std::vector<LootItem*> LootManager::GetUnmarkedLootItems(const Item* item) {
    std::vector<LootItem*> found = Instance->_lootItems;
    std::erase_if(found, [item](const LootItem* loot) { return loot->item != item || loot->Picked || loot->Marked; });
    return found;
}

}  // namespace game
