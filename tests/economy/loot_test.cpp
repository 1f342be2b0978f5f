/*
 * Tests loot from the roll of a table to the stack in the inventory: amounts, piles, landing,
 * pickup, despawning and the daily cap on event loot. BootWith defines a small table and an event
 * with a limit of two, so amounts can be worked out by hand. Drops are watched through handles,
 * which turn false once the object is gone. Timing matters, since a pickup can be taken only after
 * it has landed.
 */
#include "economy/economy_fixture.h"
#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "economy/loot/loot_manager.h"
#include "engine/core/random.h"
#include "foundation/time/daily_reset_service.h"
#include "hero/hero_service.h"

namespace game {
namespace {

using testing::ElementsAre;

class Loot : public EconomyTest {
protected:
    void BootWith(bool autoLoot) {
        BootInTown({{"Configs/GameConfig",
                     std::string(R"({"type": "GameConfig", "isAutoLootOn": )") + (autoLoot ? "true}" : "false}")},
                    {"Configs/SeasonalEventListConfig", R"({"type": "SeasonalEventListConfig", "seasonalEvents": [
                  {"active": true, "loot": "Items/Candy", "lootPerDay": 2, "lootGrowthRate": {"linearIntercept": 1}}]})"},
                    {"Enemies/Test", R"({"type": "LootDrop", "lootDropPrefab": "Prefabs/Loot/LootDropPrefab",
                  "guaranteedItems": ["Items/Straw"], "lootTable": [{"drop": "Items/Coal", "chance": 2.5}],
                  "affectedByAnyMultiLootStat": true})"}});
    }
    static LootDrop& Table() { return Asset<LootDrop>("Enemies/Test"); }
    static engine::Vec2 NearHero() { return HeroService::Instance->Position() + engine::Vec2{2, 1}; }
    static engine::Handle<LootItem> Drop(const std::string& item, int count = 1) {
        return &LootItem::Spawn(Table().lootDropPrefab, NearHero(), ItemNamed(item), count);
    }
};

TEST_F(Loot, TablesRollWholeCopiesPlusAChanceAndCutThemIntoPiles) {
    BootWith(false);
    Item *coal = ItemNamed("Coal"), *straw = ItemNamed("Straw");
    // A bonus of 100 percent doubles 2.5 to 5, and three rolls make 15 with no fraction left to
    // draw for.
    EXPECT_EQ(Table().GetDrop(100, 3).At(coal), 15);
    // Two draws go to the coal: 2.5 gives two sure copies and a third below 0.5, so 3 + 2 = 5. The
    // straw comes to 3 * 1.5 = 4.5, which 0.4 rounds up to 5 and 0.6 down to 4.
    engine::Random::Script({0.4, 0.6, 0.4, 0.6});
    EXPECT_EQ(Table().GetDrop(0, 2).At(coal), 5);
    EXPECT_EQ(Table().GetGuaranteedItems(3, 50).At(straw), 5);
    EXPECT_EQ(Table().GetGuaranteedItems(3, 50).At(straw), 4);

    const auto chances = Table().GetDropChances(100, 50, 0);
    EXPECT_EQ(chances.At(straw), 1.5);
    EXPECT_EQ(chances.At(coal), 2.5);

    std::vector<int> piles;
    // With these arguments ten coal come out as twenty. Shared among eight piles and rounded up
    // that is 3 a pile, which fills six piles and leaves 2 for a seventh.
    for (LootItem* loot : Table().SpawnDrop(NearHero(), {}, ItemCounts{{coal, 10}}, true, 8))
        piles.push_back(loot->count);
    EXPECT_THAT(piles, ElementsAre(3, 3, 3, 3, 3, 3, 2));
}

TEST_F(Loot, APickupLandsWaitsForRoomAndIsTakenByATap) {
    BootWith(false);
    FillInventory();
    const auto coal = Drop("Coal", 3), forgotten = Drop("Straw");
    // Put on the other side of the hero, so that the tap on the coal does not reach the straw.
    forgotten->SetPosition(NearHero() + engine::Vec2{-5, 0});
    EXPECT_EQ(coal->Collect(), CollectResult::NotPickable);
    game->Wait(6);
    EXPECT_NEAR(coal->Position().y, HeroService::Instance->Position().y, 0.6f);
    // It has landed by now, so what stops it is the full inventory; the pickup must stay on the
    // ground for a later try.
    EXPECT_EQ(coal->Collect(), CollectResult::NotCollected);

    Inventory().RemoveAtPosition(0);
    game->Tap(coal->GetObject());
    game->Wait(2.5f);
    EXPECT_EQ(Held("Coal"), 3);
    EXPECT_FALSE(coal);
    game->Wait(LootItem::DespawnTime);
    EXPECT_FALSE(forgotten);
}

TEST_F(Loot, AutoLootTakesItAndASceneChangeEndsWhatIsUnderWay) {
    BootWith(true);
    Drop("Coal");
    game->Wait(4);
    Drop("Straw");
    // Auto loot takes the coal somewhere between 4 and 5.2 seconds after the drop. The straw is
    // only 1.2 seconds old when the scene changes, so its pickup is still to come and must never
    // happen.
    EXPECT_EQ(Held("Coal"), 0);
    game->Wait(1.2f);
    EXPECT_EQ(Held("Coal"), 1);
    game->GoTo("1.1");
    game->Wait(6);
    EXPECT_EQ(Held("Straw"), 0);
    EXPECT_TRUE(LootManager::GetAvailableLootItems().empty());
}

TEST_F(Loot, TheEventCapClearsTheFloorSparesChestLootAndLiftsNextDay) {
    BootWith(false);
    EventLootService& events = *EventLootService::Instance;
    // Against the limit of two, a count of 1 still allows a drop and 2 does not.
    EXPECT_TRUE(events.ShouldDrop(1));
    EXPECT_FALSE(events.ShouldDrop(2));
    const auto first = Drop("Candy"), second = Drop("Candy"), spare = Drop("Candy"), marked = Drop("Candy");
    marked->Mark();
    const auto putDown = Drop("Candy");
    putDown->manualDropped = true;
    game->Wait(0.3f);
    // These two picks reach the cap. Unmarked candy on the floor then vanishes, while the marked
    // one and the one put down by hand stay.
    EXPECT_TRUE(first->Pick() && second->Pick());
    const auto late = Drop("Candy");
    game->Wait(0.3f);
    EXPECT_FALSE(spare);
    EXPECT_TRUE(second && putDown);
    EXPECT_TRUE(marked->Pick());
    // Candy dropped after the cap can lie there but not be taken until the day is reset.
    EXPECT_FALSE(late->Pick());

    DailyResetService::Instance->SimulateDayReset();
    EXPECT_TRUE(late->Pick());
    // Picked in all: first, second, marked and late. The one put down was never picked up.
    EXPECT_EQ(Held("Candy"), 4);
}

TEST_F(Loot, AStackPutDownComesBackWithItsEnhancementAndWear) {
    BootWith(false);
    const auto sword = Give("CopperSword");
    sword->EnhancementLevel = 3;
    sword->Durability = 40;
    Inventory().RemoveAtPosition(Inventory().IndexOf(sword.get()));
    const engine::Handle<LootItem> loot = &LootItem::DropByPlayer(NearHero(), sword);
    game->Wait(0.3f);
    ASSERT_TRUE(loot->Pick());
    // The search is by pointer, so the pickup must bring back the very same stack and not a fresh
    // one of the same item.
    const int slot = Inventory().IndexOf(sword.get());
    ASSERT_GE(slot, 0);
    EXPECT_EQ(Inventory().Items()[slot]->EnhancementLevel, 3);
    EXPECT_EQ(Inventory().Items()[slot]->Durability, 40);
}

TEST_F(Loot, TheGiftOnTheMeadowRoadDropsOneAppleAtTheHerosFeetAndThenGoes) {
    for (const bool collected : {false, true}) {
        Boot({{"Configs/GameConfig",
               std::string(R"({"type": "GameConfig", "isRewardCollected": )") + (collected ? "true}" : "false}")}});
        game->Step();
        ASSERT_EQ(game->IsShown("Gift/Button"), !collected);
        // Once the reward has been collected, the hidden button is all there is to check.
        if (collected) continue;
        game->Tap("Gift/Button");
        game->Step();
        const auto loot = LootManager::GetAvailableLootItems();
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0]->item, ItemNamed("Apple"));
        EXPECT_EQ(loot[0]->count, 1);
        EXPECT_NEAR(loot[0]->Position().x, HeroService::Instance->Position().x, 0.5f);
        EXPECT_FALSE(game->IsShown("Gift/Button"));
    }
}

}  // namespace

}  // namespace game
