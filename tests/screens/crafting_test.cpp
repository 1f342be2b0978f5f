/*
 * Plays through the crafting, smelting and library windows, from talking to a character to the
 * items and texts that result. Ingredients and prices are taken from the recipe and lot resources,
 * so most expected amounts follow the content instead of being written out. Tests prepare the
 * inventory, the smeltery's settings or the saved discount before they open a window, because the
 * taps depend on that state.
 */
#include "economy/production/recipe.h"
#include "economy/shops/shop.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/animated_text.h"
#include "screens/items/crafting/smeltery_ui.h"
#include "screens/screens_fixture.h"

namespace game {
namespace {

class Workshops : public ScreensFixture {
protected:
    static const Recipe& RecipeFor(const std::string& name) {
        return engine::Resources::Require<Recipe>("Craft/" + name);
    }
    static void GiveInputs(const std::string& recipe, int units = 1) {
        for (const auto& input : RecipeFor(recipe).Inputs(units)) Inventory().ForceAdd(input);
    }
};

TEST_F(Workshops, CraftsWhileTheMaterialsLastAndLeadsToRepair) {
    GiveInputs("SharpStick");
    TalkTo("Smith", "CraftingWindow/RecipeTabs");
    game.Tap("RecipeTabs/@SharpStick");
    Picture("crafting");
    game.Tap("CraftButton");
    // The inputs cover a single craft, so the second tap must make nothing and leave the message
    // of the first one alone.
    game.Tap("CraftButton");
    EXPECT_EQ(Held("SharpStick"), 1);
    EXPECT_TRUE(game.IsShown("IngredientsContainer/.unavailable"));
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("CraftResult/.firstAnimationState"), "+1 Sharp Stick");
    // By now 3.1 seconds have passed since the crafts, and the floating text must have removed
    // itself.
    game.Wait(2.6f);
    EXPECT_EQ(engine::ui::FindShown("CraftResult")->Q<AnimatedText>(), nullptr);

    game.Tap("buttonRepair");
    EXPECT_EQ(game.TextOf("tutorial-row"), "Select item to repair");
    game.Tap("InventoryWindow/Close");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(Workshops, WaitingOverflowDoesNotTakeTheOutputsPlace) {
    GiveInputs("RoastMeat");
    while (Inventory().FreeSlots() > 1) Give("CopperSword");
    // The <= queues one helmet more than the recipe has inputs. With n inputs, cooking can free n
    // slots beside the one still open, and n + 1 helmets would fill them all if they moved in
    // before the dish.
    for (std::size_t i = 0; i <= RecipeFor("RoastMeat").inputItems.size(); ++i) {
        Inventory().TempStorageItems().push_back(std::make_shared<ItemDetail>(ItemNamed("CopperHelmet")));
    }
    TalkTo("Cook", "CraftingWindow/RecipeTabs");
    game.Tap("RecipeTabs/@RoastMeat");
    EXPECT_EQ(game.TextOf("CraftButton"), "Cook");
    game.Tap("CraftButton");
    EXPECT_GT(Held("RoastMeat"), 0);
}

TEST_F(Workshops, SmeltsSpeedsUpCollectsAndCancels) {
    const Recipe& bar = RecipeFor("CopperBar");
    SmelteryUI& forge = The<SmelteryUI>();
    // Makes one piece of fuel worth one bar of smelting time, so the speed button advances the job
    // from 1.4 bars to 2.4.
    forge.minutesPerFuel = bar.processingSeconds / 60;
    GiveInputs("CopperBar", 5);
    Give(forge.fuel->AssetName());
    TalkTo("Forge", "SmeltButton");
    // Lowers the order from five bars to four, which leaves the inputs of one bar in the
    // inventory.
    game.Tap("SmelteryWindow/left");
    game.Tap("SmeltButton");
    game.Wait(bar.processingSeconds * 1.4f);
    EXPECT_THAT(game.TextOf("RecipeSlotContainer/@CopperBar"), testing::EndsWith("1/4"));
    Picture("smeltery");

    game.Tap("btn-speed");
    game.Tap("TakeButton");
    EXPECT_EQ(Held("CopperBar"), 2);
    EXPECT_EQ(Inventory().Count(forge.fuel), 0);
    game.Tap("CancelButton");
    // Three units are back: the one that was held out and the two unfinished bars, including the
    // one already partly smelted.
    EXPECT_EQ(Inventory().Count(bar.inputItems.front()->Item), bar.inputItems.front()->Amount * 3);
}

TEST_F(Workshops, TheLibrarianSellsLevelsAtThePriceShown) {
    game.GoTo("1.5");
    const MarketLot& lot = The<Shop>().stockConfig->list.front();
    // Hands out the price as it stands before the discount is written to the save. The cast yields
    // null for a spendable that is not a TradableBase, so the lot must be priced in tradables.
    for (const auto& [spendable, amount] : lot.GetCurrentPrice()) {
        Trader::Add(Grant{{dynamic_cast<TradableBase*>(spendable), amount}}, false);
    }
    Save().Purchases.RiVavorHunterDiscount = 0.5f;
    TalkTo("Librarian", "MarketplaceContainer");
    game.Tap("MarketplaceContainer/.talent");
    Picture("library");
    game.Tap("LevelUpButton");
    EXPECT_EQ(game.TextOf("CurrentLvl"), "1");
    EXPECT_FALSE(game.IsShown("LevelUpButton"));
    // Read again after the purchase, so this is the price of the next level, rounded up as the
    // window shows it.
    const float undiscounted = std::ceil(lot.GetCurrentPrice().begin()->second);
    EXPECT_EQ(game.TextOf("Currencies/.currencyContainer"), StringExtensions::ToReadableFormat(undiscounted));
}

}  // namespace
}  // namespace game
