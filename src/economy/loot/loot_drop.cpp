/*
 * Turns a loot table into item counts and the counts into pickups in the scene. The rolling
 * SpawnDrop adds the random results of GetDrop to those of GetGuaranteedItems, then either spawns
 * one pickup per item or hands the counts to the other SpawnDrop, which cuts them into piles.
 * GetDropChances rolls nothing and gives the averages for display. The asset itself is not changed
 * by a roll.
 */
#include "economy/loot/loot_drop.h"

#include <algorithm>

#include "economy/items/item.h"
#include "economy/loot/loot_item.h"
#include "engine/core/random.h"

namespace game {

namespace {

constexpr int SpreadPieces = 8;

// Leaves out zero counts, so a failed roll makes no entry and no empty pickup is spawned later.
// The sum is formed in double, where adding two large counts cannot overflow an int.
void AddTo(ItemCounts& counts, Item* item, double count) {
    if (count > 0) counts[item] = engine::ToInt(counts.GetOr(item) + count);
}

}  // namespace

void DropChanceItem::Describe(engine::Fields& fields) {
    fields.Required("drop", drop);
    fields.Required("chance", chance);
}

void LootDrop::Describe(engine::Fields& fields) {
    fields("lootTable", lootTable);
    fields("guaranteedItems", guaranteedItems);
    fields.Required("lootDropPrefab", lootDropPrefab);
    fields("guid", guid);
    fields("affectedByAnyMagicFindStat", affectedByAnyMagicFindStat);
    fields("magicFindStat", magicFindStat);
    fields("affectedByAnyMultiLootStat", affectedByAnyMultiLootStat);
    fields("multiLootStat", multiLootStat);
    // GetDropChances treats whatever is not MiningMultiLoot as woodcutting, so a third stat here
    // would silently be shown with the wrong bonus.
    fields.Check(multiLootStat == Stat::MiningMultiLoot || multiLootStat == Stat::WoodcuttingMultiLoot,
                 "multiLootStat is not a multi-loot stat");
}

void LootDrop::SpawnDrop(engine::Vec2 origin, engine::Vec2 offset, float magicFind, int count, bool useSpread,
                         bool markLoot, float multiLoot) const {
    ItemCounts drop = GetDrop(magicFind, count);
    // Merging first means that an item both rolled and guaranteed comes out as one pickup with the
    // combined amount.
    for (const auto& [item, amount] : GetGuaranteedItems(count, multiLoot)) AddTo(drop, item, amount);
    if (useSpread) {
        SpawnDrop(origin, offset, drop, false, SpreadPieces, markLoot);
        return;
    }
    for (const auto& [item, amount] : drop) {
        LootItem& loot = LootItem::Spawn(lootDropPrefab, origin + offset, item, amount);
        if (markLoot) loot.Mark();
    }
}

std::vector<LootItem*> LootDrop::SpawnDrop(engine::Vec2 origin, engine::Vec2 offset, const ItemCounts& drop,
                                           bool isDouble, int minimumPieces, bool markLoot) const {
    // At least 1 whenever there is something to divide, because a non-empty drop has a size of 1
    // or more.
    const int pieces = std::max(static_cast<int>(drop.size()), minimumPieces);
    std::vector<LootItem*> spawned;
    for (const auto& [item, amount] : drop) {
        const int total = isDouble ? engine::ToInt(2.0 * amount) : amount;
        // Rounding up keeps the number of piles within the limit. 20 copies in 8 pieces give
        // ceil(2.5) = 3 a pile, so six piles of 3 and a last one of 2, cut short by the min below.
        const int piece = engine::CeilToInt(static_cast<double>(total) / pieces);
        for (int left = total; left > 0; left -= piece) {
            LootItem& loot = LootItem::Spawn(lootDropPrefab, origin + offset, item, std::min(piece, left), true);
            if (markLoot) loot.Mark();
            spawned.push_back(&loot);
        }
    }
    return spawned;
}

ItemCounts LootDrop::GetDrop(float magicFind, int count) const {
    ItemCounts drop;
    for (const DropChanceItem& entry : lootTable) {
        // The magic find passed in applies without a look at affectedByAnyMagicFindStat, so a
        // caller that wants none passes 0. A chance of 2.5 at 50 percent is 3.75: three certain
        // copies an attempt and a 0.75 chance of a fourth, so 10 attempts give 30 to 40.
        const double expected = (1 + magicFind / 100) * entry.chance;
        const double certain = std::floor(expected);
        int extra = 0;
        for (int attempt = 0; attempt < count; ++attempt) extra += engine::Random::NextDouble() < expected - certain;
        AddTo(drop, entry.drop, certain * count + extra);
    }
    return drop;
}

ItemCounts LootDrop::GetGuaranteedItems(int count, float multiLoot) const {
    const float expected = (1 + multiLoot / 100) * static_cast<float>(count);
    const float certain = std::floor(expected);
    ItemCounts drop;
    for (Item* item : guaranteedItems) {
        // One roll settles the fraction for the whole count, unlike the roll per attempt in
        // GetDrop. At 25 percent, 10 attempts expect 12.5 and give 12 or 13. Null entries are
        // skipped, and an item listed twice still gets a single count.
        if (item) drop[item] = engine::ToInt(certain + (engine::Random::Below1() < expected - certain ? 1.0 : 0.0));
    }
    return drop;
}

engine::OrderedMap<Item*, double> LootDrop::GetDropChances(float magicFind, float miningMultiLoot,
                                                           float woodcuttingMultiLoot) const {
    const float multiLoot = multiLootStat == Stat::MiningMultiLoot ? miningMultiLoot : woodcuttingMultiLoot;
    engine::OrderedMap<Item*, double> chances;
    for (Item* item : guaranteedItems) chances[item] = affectedByAnyMultiLootStat ? 1 + multiLoot / 100 : 1;
    for (const DropChanceItem& entry : lootTable) {
        chances[entry.drop] = entry.chance * (affectedByAnyMagicFindStat ? 1 + magicFind / 100 : 1);
    }
    return chances;
}

}  // namespace game
