/*
 * Checks what becomes of stacks as they move between bag, waiting list, stash, worn gear and
 * forge, above all when the bag is full. A grant that finds no room goes to TempStorageItems and
 * comes back when slots are freed, so the order of grants and removals matters. Scripted tests
 * come first; the last one makes random moves and uses Possessions to compare what is owned with a
 * running count.
 */
#include <algorithm>
#include <map>
#include <random>

#include "economy/economy_fixture.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/storages/stash_service.h"

namespace game {
namespace {

using Storages = EconomyTest;

TEST_F(Storages, StacksMergeAndAreRemovedInSlotOrderOrNotAtAll) {
    BootInTown();
    Item* straw = ItemNamed("Straw");
    Inventory().AddToPosition(std::make_shared<ItemDetail>(straw, 2), 2);
    Inventory().AddToPosition(std::make_shared<ItemDetail>(straw, 10), 5);
    // The single straw joins an existing stack and leaves the empty slot 0 alone. That makes 13 in
    // all, so asking for 14 takes nothing, and taking 7 empties slot 2 before the rest comes out
    // of slot 5.
    Give("Straw");
    EXPECT_FALSE(Inventory().Items()[0]);
    EXPECT_FALSE(Inventory().Remove(straw, 14));
    EXPECT_FALSE(Inventory().TryRemoveMany(
        {std::make_shared<ItemDetail>(straw), std::make_shared<ItemDetail>(ItemNamed("Coal"))}));
    EXPECT_TRUE(Inventory().Remove(straw, 7));
    EXPECT_FALSE(Inventory().Items()[2]);
    EXPECT_EQ(Inventory().Items()[5]->Amount, 6);

    StashService::Instance->AddSlots(1000);
    EXPECT_EQ(StashService::Instance->FreeSlots(), StashService::Instance->MaxSlots());
}

TEST_F(Storages, OverflowReturnsWholeAndNeverTakesTheSlotOfASwap) {
    BootInTown();
    Wear("StarterHelmet");
    Give("CopperHelmet");
    FillInventory();
    Give("Coal");
    // The worn helmet goes into the slot that the new one leaves. The waiting Coal must not slip
    // in between, or the old helmet would have no place to go.
    ASSERT_TRUE(Equipment().WearFromInventory(0));
    EXPECT_EQ(Inventory().Items()[0]->Item, ItemNamed("StarterHelmet"));
    EXPECT_FALSE(Equipment().TakeOff(EquipmentType::Helmet));

    Give("Straw");
    Inventory().RemoveAtPosition(1);
    EXPECT_EQ(Inventory().TempStorageItems().size(), 2u);
    Inventory().RemoveAtPosition(2);
    EXPECT_EQ(Held("Coal") + Held("Straw"), 2);
    EXPECT_TRUE(Inventory().TempStorageItems().empty());
}

TEST_F(Storages, WaitingGrantsStaySeparateAndReturnOnlyWhenEachHasASlot) {
    BootInTown();
    Inventory().Clear();
    FillInventory();
    Give("Coal", 2);
    Give("Coal", 3);
    const auto waiting = [] { return std::ssize(Inventory().TempStorageItems()); };
    ASSERT_EQ(waiting(), 2);
    EXPECT_EQ(Inventory().TempStorageItems()[0]->Amount, 2);
    EXPECT_EQ(Inventory().TempStorageItems()[1]->Amount, 3);
    Inventory().RemoveAtPosition(0);
    EXPECT_EQ(Held("Coal"), 0) << "one free slot is not room for two waiting stacks";
    EXPECT_EQ(waiting(), 2);
    // Room is counted as one slot per waiting stack, although the two merge into a single 5 on
    // return.
    Inventory().RemoveAtPosition(1);
    EXPECT_EQ(Held("Coal"), 5);
    EXPECT_EQ(waiting(), 0);
}

TEST_F(Storages, MoreWaitingStacksThanOpenSlotsComeBackAsFarAsTheyFit) {
    BootInTown();
    Inventory().Clear();
    FillInventory();
    const auto waiting = [] { return std::ssize(Inventory().TempStorageItems()); };

    // Whole, these could never come back; one slot takes them all, since they stack there.
    for (int grant = 0; grant <= Inventory().OpenSlots(); ++grant) Give("Coal");
    ASSERT_EQ(waiting(), Inventory().OpenSlots() + 1);
    Inventory().RemoveAtPosition(0);
    EXPECT_EQ(Held("Coal"), Inventory().OpenSlots() + 1);
    EXPECT_EQ(waiting(), 0);

    // Gear takes a slot a piece: what does not fit waits again, until the rest can come back whole.
    const int sticks = Held("SharpStick");
    for (int grant = 0; grant <= Inventory().OpenSlots(); ++grant) Give("SharpStick");
    ASSERT_EQ(waiting(), Inventory().OpenSlots() + 1);
    // More stacks wait than the bag has open slots, so the one free slot is filled at once. After
    // that the number waiting equals the open slots, and the next removal brings back nothing,
    // because the rule of returning all together applies again.
    Inventory().RemoveAtPosition(1);
    EXPECT_EQ(waiting(), Inventory().OpenSlots());
    Inventory().RemoveAtPosition(2);
    EXPECT_EQ(waiting(), Inventory().OpenSlots());
    // The two removed pieces were sticks themselves: OpenSlots + 1 granted, less 2, is OpenSlots -
    // 1.
    EXPECT_EQ(Held("SharpStick") + waiting(), sticks + Inventory().OpenSlots() - 1);
}

TEST_F(Storages, TheFullBagMarkerShowsWhileTheBagIsFullAndGoesWhenThereIsRoom) {
    BootInTown();
    FillInventory();
    EXPECT_TRUE(game->IsShown("Hud/InventoryFull"));
    Give("Straw");
    Inventory().RemoveAtPosition(0);
    EXPECT_TRUE(game->IsShown("Hud/InventoryFull")) << "the waiting stack took the room";
    Inventory().RemoveAtPosition(1);
    EXPECT_FALSE(game->IsShown("Hud/InventoryFull"));
}

TEST_F(Storages, ALoadDropsUnknownItemsPadsTheSlotsAndEmptiesLockedOnes) {
    BootInTown();
    const auto unknown = [] {
        auto stack = std::make_shared<ItemDetail>(nullptr);
        stack->itemGuid = "gone";
        return stack;
    };
    // The JSON round trip gives a separate copy to damage. The load repairs that copy in place,
    // which is why the checks at the end can still read hero.
    auto model = PlayerDataModel::FromJson(Save().ToJson());
    HeroModel& hero = model->Heroes.CurrentHero();
    hero.inventory.resize(30);
    hero.inventory[0] = unknown();
    // Indexes 27 and 29 lie beyond the open slots, so both stacks must move to the waiting list,
    // in slot order and unmerged.
    hero.inventory[27] = std::make_shared<ItemDetail>(ItemNamed("Coal"), 4);
    hero.inventory[29] = std::make_shared<ItemDetail>(ItemNamed("Coal"), 1);
    hero.tempStorage = {unknown()};
    hero.equipment = {{EquipmentType::Helmet, unknown()}};
    const support::CapturedLog log;
    PlayerDataStorageService::Instance->ApplyPlayerDataAndLoad(model);
    // Each unknown stack that is dropped, and only those, is told.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("\"gone\"")).Times(2));
    EXPECT_THAT(log.lines,
                testing::Contains(testing::AllOf(testing::HasSubstr("\"gone\""), testing::HasSubstr("slot 0"))));
    EXPECT_THAT(log.lines,
                testing::Contains(testing::AllOf(testing::HasSubstr("\"gone\""), testing::HasSubstr("Helmet"))));

    EXPECT_EQ(std::ssize(hero.inventory), Inventory().MaxSlots());
    EXPECT_EQ(Inventory().FreeSlots(), Inventory().Slots());
    ASSERT_EQ(hero.tempStorage.size(), 2u) << "stacks from locked slots wait as they were";
    EXPECT_EQ(hero.tempStorage[0]->Amount, 4);
    EXPECT_EQ(hero.tempStorage[1]->Amount, 1);
    EXPECT_FALSE(Equipment().Get(EquipmentType::Helmet));
    EXPECT_EQ(hero.equipment.size(), engine::EnumValues<EquipmentType>().size());
}

TEST_F(Storages, GearSavedInTheWrongSlotDisplacesNothing) {
    BootInTown();
    Wear("CopperSword");
    // Writing to the save directly bypasses Equipment(), which leaves the mismatch to be sorted
    // out by the load. The stick is then neither worn nor lost.
    Save().Heroes.CurrentHero().equipment[EquipmentType::Helmet] =
        std::make_shared<ItemDetail>(ItemNamed("SharpStick"));
    Restart();
    EXPECT_FALSE(Equipment().Get(EquipmentType::Helmet));
    EXPECT_EQ(Equipment().Get(EquipmentType::Weapon1)->Item, ItemNamed("CopperSword"));
    Give("Coal");
    EXPECT_EQ(Held("SharpStick"), 1);
}

/// Everything that the player owns anywhere, with bars counted as the ore they were made from.
std::map<std::string, int> Possessions(const Recipe& smelting) {
    std::map<std::string, int> owned;
    const auto count = [&](const std::shared_ptr<ItemDetail>& stack) {
        if (!stack) return;
        const bool isBar = stack->Item == smelting.outputItems[0]->Item;
        // Bars are turned back into ore so that smelting and claiming leave the totals alone. Only
        // the first input is counted, at one craft per bar, so the recipe must have a single input
        // and yield one bar at a time.
        const auto counted = isBar ? smelting.Inputs(stack->Amount)[0] : stack;
        owned[counted->Item->AssetName()] += counted->Amount;
    };
    const HeroModel& hero = PlayerDataStorageService::Instance->CurrentHero();
    for (const auto& stacks : {hero.inventory, hero.tempStorage, StashService::Instance->Items()}) {
        std::ranges::for_each(stacks, count);
    }
    for (const auto& [slot, stack] : hero.equipment) count(stack);
    // Finished but unclaimed crafts and those still queued both count by their inputs; a null
    // queue adds none.
    const auto* queue = ProductionService::Instance->GetQueue(*SmelteryService::Instance, smelting);
    const int inForge = SmelteryService::Instance->GetProcessedRecipeCount(smelting) + (queue ? queue->Quantity : 0);
    std::ranges::for_each(smelting.Inputs(inForge), count);
    return owned;
}

TEST_F(Storages, RandomMovesAroundAFullInventoryConserveEveryItem) {
    BootInTown();
    const std::vector<std::string> items{"CopperOre", "Straw", "Coal", "StarterHelmet", "CopperHelmet", "CopperSword"};
    const Recipe& smelting = Asset<Recipe>("Craft/CopperBar");
    SmelteryService& smeltery = *SmelteryService::Instance;
    StashService& stash = *StashService::Instance;
    // The fixed seed replays the same moves on each run, so a failing step can be reproduced.
    // Adding or reordering draws changes all that follow.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    FillInventory();
    auto expected = Possessions(smelting);
    int stepsWithOverflow = 0;

    for (int step = 0; step < 5000; ++step) {
        const std::string& item = items[below(6)];
        const int amount = ItemNamed(item)->stackable ? 1 + below(6) : 1;
        const int slot = below(Inventory().OpenSlots());
        switch (below(10)) {
            case 0:
            case 1:
                // Pausing grants while more than two stacks wait gives the other moves a chance to
                // drain the overflow.
                if (Inventory().TempStorageItems().size() > 2) break;
                Give(item, amount);
                expected[item] += amount;
                break;
            case 2:
                if (Inventory().Remove(ItemNamed(item), amount)) expected[item] -= amount;
                break;
            case 3: Equipment().WearFromInventory(slot); break;
            case 4: Equipment().TakeOff(below(2) ? EquipmentType::Helmet : EquipmentType::Weapon1); break;
            case 5: {
                // Without the hold, a waiting stack could take the slot between its removal and
                // AddToPosition. Both stacks are copied out first because removal clears the
                // slots, and either may be empty. The hold ends with this block, before the totals
                // are compared.
                const PlayerInventoryService::OverflowHold hold(Inventory());
                const Stack carried = Inventory().Items()[slot], stashed = stash.Items()[slot];
                Inventory().RemoveAtPosition(slot);
                stash.RemoveAtPosition(slot);
                Inventory().AddToPosition(stashed, slot);
                stash.AddToPosition(carried, slot);
                break;
            }
            // The forge moves from here on leave expected alone, since ore, crafts in the forge
            // and bars all count as ore.
            case 6: smeltery.TryStart(smelting, 1 + below(3)); break;
            case 7:
                ProductionService::Instance->CalculateCompletedProcesses(engine::TimeSpan::FromSeconds(6), true);
                break;
            case 8: smeltery.TryClaim(smelting); break;
            case 9: smeltery.TryCancel(smelting); break;
        }
        // An item that is used up has no entry in Possessions, so a zero kept here would make the
        // maps differ.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(Possessions(smelting), expected) << "step " << step;
        stepsWithOverflow += !Inventory().TempStorageItems().empty();
    }
    // Fails a run that seldom overflows and would therefore prove little.
    EXPECT_GT(stepsWithOverflow, 1000);
}

}  // namespace

}  // namespace game
