#pragma once

#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class Item;
class LootItem;

/// Lists the enabled pickups, so that nobody has to search the scene for them.
class LootManager : public engine::Service, public engine::Published<LootManager> {
public:
    static void RegisterLoot(LootItem* loot);
    static void UnregisterLoot(LootItem* loot);
    /// Those that are neither picked nor dropped by the player.
    static std::vector<LootItem*> GetAvailableLootItems();
    /// Those of that item that are neither picked nor marked: what counts against the event cap.
    static std::vector<LootItem*> GetUnmarkedLootItems(const Item* item);

private:
    std::vector<LootItem*> _lootItems;
};

}  // namespace game
