#pragma once

#include "economy/stats/stat.h"
#include "engine/scene/prefab.h"

namespace game {

class Item;
class LootItem;

using ItemCounts = engine::OrderedMap<Item*, int>;

struct DropChanceItem {
    void Describe(engine::Fields& fields);

    /// The expected copies an attempt: 2.5 is two, and an even chance of a third.
    double chance = 0;
    Item* drop = nullptr;
};

/// What a kill, a node, a chest or time away yields. Magic find and multi-loot are whole percents.
class LootDrop : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// Rolls `count` attempts and throws the result out as pickups, one an item or spread into piles.
    /// Marked pickups are exempt from the event cap.
    void SpawnDrop(engine::Vec2 origin, engine::Vec2 offset, float magicFind, int count, bool useSpread = false,
                   bool markLoot = false, float multiLoot = 0) const;
    /// Cuts each item into at most `minimumPieces` piles, or as many as there are items if that is more.
    std::vector<LootItem*> SpawnDrop(engine::Vec2 origin, engine::Vec2 offset, const ItemCounts& drop, bool isDouble,
                                     int minimumPieces, bool markLoot = false) const;

    ItemCounts GetDrop(float magicFind, int count) const;
    ItemCounts GetGuaranteedItems(int count, float multiLoot) const;
    /// The expected count of each item an attempt, for display.
    engine::OrderedMap<Item*, double> GetDropChances(float magicFind, float miningMultiLoot,
                                                     float woodcuttingMultiLoot) const;

    std::vector<DropChanceItem> lootTable;
    std::vector<Item*> guaranteedItems;
    engine::Template<LootItem> lootDropPrefab;
    std::string guid;
    bool affectedByAnyMagicFindStat = false;
    Stat magicFindStat = Stat::MagicFind;
    bool affectedByAnyMultiLootStat = false;
    Stat multiLootStat = Stat::MiningMultiLoot;
};

}  // namespace game
