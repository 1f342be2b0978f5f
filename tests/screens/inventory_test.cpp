/*
 * Plays through InventoryWindow and the modals that share it: equipment, shop, stash, enhancing,
 * repair and cosmetics. Tests put items straight into the inventory, act through taps and drags,
 * then compare labels on screen with the inventory, equipment and currency services. Cells are
 * addressed by position, so the order in which items are given decides which cell a test must
 * touch. Chance is steered with scripted rolls where an outcome matters, and left random in the
 * long run that looks for lost items.
 */
#include "economy/loot/loot_item.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/stash_service.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/panel.h"
#include "ports/inventory_screen.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "screens/screens_fixture.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using testing::HasSubstr;

class InventoryWindow : public ScreensFixture {
protected:
    void Open() { game.Tap("Hud/Inventory"); }
    static std::string Cell(int index) { return fmt::format("InventoryWindow/Inventory/.storageSlot[{}]", index); }
    static std::string StashCell(int index) { return fmt::format("InventoryWindow/Stash/.storageSlot[{}]", index); }
    static std::shared_ptr<ItemDetail> Worn(EquipmentType type) { return PlayerEquipmentService::Instance->Get(type); }
    static engine::Vec2 Middle(const std::string& path) {
        // Pointer events take screen positions while WorldRect is in panel space, hence the
        // conversion. The path must be shown at the time of the call.
        return engine::ui::PanelToScreen(engine::ui::FindShown(path)->WorldRect().Center());
    }
    void Pointer(engine::InputEvent::Kind kind, const std::string& path) {
        // Each event gets a frame of its own, so a test can look at or change the window between
        // press, move and release.
        engine::Input::Instance->Queue({.kind = kind, .position = Middle(path)});
        game.Step();
    }

    /// Everything that the hero owns, wherever it lies.
    static std::map<Item*, int> Belongings() {
        std::map<Item*, int> counts;
        ItemSlots all = Inventory().Items();
        for (const ItemSlots& more : {Inventory().TempStorageItems(), StashService::Instance->Items()}) {
            all.insert(all.end(), more.begin(), more.end());
        }
        for (const EquipmentType type : engine::EnumValues<EquipmentType>()) all.push_back(Worn(type));
        // Empty slots and bare equipment places are null and are skipped. Amounts are summed per
        // item, so moving, splitting or merging leaves the map as it was: 7 ore lying as 3 and 4
        // still counts 7.
        for (const auto& stack : all) {
            if (stack) counts[stack->Item] += stack->Amount;
        }
        return counts;
    }
};

TEST_F(InventoryWindow, EquipsByDragAndByButton) {
    // The gifts fill cells 0, 1 and 2 in this order and the ore lands in cell 3, where 1500 is
    // shortened to "1.5K".
    const auto copper = Give("CopperHelmet"), bronze = Give("BronzeHelmet"), sword = Give("CopperSword");
    Give("CopperOre", 1500);
    Open();
    EXPECT_EQ(game.TextOf(Cell(3)), "1.5K");
    game.Drag(Cell(0), "Equipment/Helmet");
    EXPECT_EQ(Worn(EquipmentType::Helmet), copper);
    game.Drag("Equipment/Helmet", Cell(2));
    EXPECT_EQ(Worn(EquipmentType::Helmet), copper) << "a sword cannot take a helmet's place";

    game.Tap(Cell(1));
    Picture("inventory");
    game.Tap("EquipBtn");
    EXPECT_EQ(Worn(EquipmentType::Helmet), bronze);
    // The helmet taken off goes to the cell that the new one came from, although cell 0 is free as
    // well.
    EXPECT_EQ(Inventory().Items()[1], copper);

    const std::string unarmed = game.TextOf("PrimaryStats");
    game.Drag(Cell(2), "Equipment/Weapon");
    EXPECT_NE(game.TextOf("PrimaryStats"), unarmed);

    game.Tap("show-cosmetics-btn");
    game.Tap("show-equipment-btn");
    game.Tap("InventoryWindow/Close");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(InventoryWindow, DragsAcrossPagesAndDescribesWhatWasPutBack) {
    using enum engine::InputEvent::Kind;
    Inventory().AddSlots(5);
    const auto ore = Give("CopperOre", 3);
    Give("Straw", 2);
    Open();
    Pointer(PointerDown, Cell(0));
    // Holding the item over the tab turns the page. Middle looks its path up anew for each event,
    // so Cell(4) below means a cell of the second page: 25 cells to a page, 25 + 4 = position 29.
    Pointer(PointerMove, "Inventory/Tab[1]");
    Pointer(PointerMove, Cell(4));
    Pointer(PointerUp, Cell(4));
    EXPECT_EQ(Inventory().Items()[29], ore);

    game.Tap("Inventory/Tab[0]");
    // Money is no slot, so the straw goes back to its cell but remains the item that drop-btn acts
    // on. The ore moved earlier must not be dropped in its place.
    game.Drag(Cell(1), "Money");
    game.Tap("drop-btn");
    EXPECT_EQ(Held("Straw"), 0);
    EXPECT_EQ(Held("CopperOre"), 3);
    EXPECT_TRUE(The<LootItem>().manualDropped);
}

TEST_F(InventoryWindow, ClosingTheWindowEndsADrag) {
    using enum engine::InputEvent::Kind;
    const auto ore = Give("CopperOre", 3);
    Open();
    Pointer(PointerDown, Cell(0));
    Pointer(PointerMove, Cell(3));
    // Without a drag under way the rest of the test would pass and prove nothing.
    ASSERT_TRUE(game.IsShown("GhostIcon"));
    IInventoryScreen::Instance->Window().HideUiWindow();
    IInventoryScreen::Instance->Window().ShowUiWindow();
    // The button is still down for the reopened window, yet this move and release must not carry
    // on the old drag: the ore stays in cell 0 and its amount is shown again.
    Pointer(PointerMove, Cell(4));
    Pointer(PointerUp, Cell(4));
    EXPECT_EQ(Inventory().Items()[0], ore);
    EXPECT_EQ(game.TextOf(Cell(0)), "3");
}

TEST_F(InventoryWindow, UsesTheLastOfAStack) {
    Give("Apple");
    Open();
    game.Tap("@Apple");
    game.Tap("UseButton");
    EXPECT_EQ(Held("Apple"), 0);
    EXPECT_FALSE(game.IsShown("Selection"));
}

TEST_F(InventoryWindow, BuysAndSells) {
    const Item& straw = *ItemNamed("Straw");
    // The gold pays for exactly two straws, so neither three steps of the slider nor a second tap
    // on ShopButton may bring a third.
    CurrencyService::Instance->Set(CurrencyType::Gold, straw.cost * 2);
    TalkTo("Shopkeeper", "ShopItems");
    game.Tap("ShopItems/@Straw");
    for (int i = 0; i < 3; ++i) game.Tap("ShopSlider/right");
    Picture("vendor");
    game.Tap("ShopButton");
    game.Tap("ShopButton");
    EXPECT_EQ(Held("Straw"), 2);
    EXPECT_EQ(Gold(), 0);

    game.Tap("Inventory/@Straw");
    game.Tap("ShopSlider/left");
    game.Tap("ShopButton");
    EXPECT_EQ(Held("Straw"), 1);
    EXPECT_EQ(Gold(), straw.sellCost);
}

TEST_F(InventoryWindow, TheBadgeCountsEachWaitingGrant) {
    while (Inventory().FreeSlots() > 0) Give("CopperSword");
    // No slot is free, so both gifts wait outside the inventory. The badge counts gifts and not
    // pieces: 2, not 5.
    Give("CopperOre", 2);
    Give("CopperOre", 3);
    Open();
    EXPECT_EQ(game.TextOf("unclaimedItemCount"), "2");
    Picture("waiting");
    Inventory().RemoveAtPosition(0);
    game.Step();
    EXPECT_EQ(game.TextOf("unclaimedItemCount"), "2") << "one free slot is not room for both";
    // With a second slot free both gifts are taken in, and they join into one stack of 2 + 3 = 5.
    Inventory().RemoveAtPosition(1);
    game.Step();
    EXPECT_FALSE(game.IsShown("errormsg"));
    EXPECT_EQ(game.TextOf(Cell(0)), "5");
}

TEST_F(InventoryWindow, NoTapsOrDragsLoseAnItemWhileOverflowWaits) {
    for (const char* name : {"CopperOre", "TinOre", "Straw"}) Give(name, 7);
    // Three stacks and 28 pieces of gear are more than the inventory holds; the assertion below
    // makes sure that some of them really wait.
    for (int i = 0; i < 14; ++i) Give("CopperHelmet"), Give("CopperSword");
    ASSERT_FALSE(Inventory().TempStorageItems().empty());
    const auto before = Belongings();
    TalkTo("Stash", "InventoryWindow/Stash");
    game.Tap(Cell(0));
    Picture("stash");

    const auto anySlot = [&] {
        // Picks 0 to 7 give cells 0, 3, 6 and so on up to 21. From 8 on it is stash cell pick - 8
        // while the stash is shown, otherwise the helmet for 8 and 9 and the weapon from 10.
        const int pick = engine::Random::Range(0, 12);
        if (pick < 8) return Cell(pick * 3);
        if (game.IsShown("InventoryWindow/Stash")) return StashCell(pick - 8);
        return std::string(pick < 10 ? "Equipment/Helmet" : "Equipment/Weapon");
    };
    for (int step = 0; step < 200; ++step) {
        // The modal changes every 20 steps: Equipment at 19, 59, 99, Stash at 39, 79, 119.
        if (step % 20 == 19) IInventoryScreen::Instance->ShowModal(step % 40 == 19 ? "Equipment" : "Stash");
        const std::string slot = anySlot();
        step % 2 ? game.Drag(slot, anySlot()) : game.Tap(slot);
        for (const char* button : {"ShopSlider/left", "MoveSingle", "MoveCount", "EquipBtn"}) {
            if (game.IsShown(button) && engine::Random::Value() < 0.4f) game.Tap(button);
        }
        // Checked after each step and fatal, so the message names the first step that lost or
        // doubled something.
        ASSERT_EQ(Belongings(), before) << "after step " << step;
    }
}

TEST_F(InventoryWindow, EnhancesFailsAndRepairs) {
    const auto sword = Give("CopperSword");
    Open();
    game.Tap("@CopperSword");
    game.Tap("EnhanceBtn");
    EXPECT_EQ(game.TextOf("tutorial-row"), "Missing enhance materials");
    Give("EnhanceStone", 5);
    game.Tap("@CopperSword");

    game.Tap("enhance-button");
    game.Wait(5);
    Picture("enhance");
    // Cancelling before the attempt is finished spends nothing, and the second wait shows that no
    // stones go later either.
    game.Tap("cancel-button");
    game.Wait(5);
    EXPECT_EQ(Held("EnhanceStone"), 5);

    game.Tap("setting-animation");
    const auto attempt = [&](double roll, const std::string& outcome) {
        game.Tap("enhance-button");
        // The stones are counted once, when the lambda is made, and the rolls are scripted again
        // at each poll until the count drops. The attempt thus meets the wanted roll even if other
        // code has drawn numbers meanwhile. Low rolls succeed: 0 wins and 0.9999 fails at level 9.
        game.Until("the attempt", [&, stones = Held("EnhanceStone")] {
            engine::Random::Script({roll, roll, roll, roll, roll, roll, roll, roll});
            return Held("EnhanceStone") < stones;
        });
        game.UntilText("tutorial-row", outcome);
        game.Wait(2.5f);
    };
    attempt(0, "Enhancement successful");
    EXPECT_EQ(game.TextOf("@CopperSword"), "I");
    sword->EnhancementLevel = 9;
    attempt(0.9999, "Enhancement failed");
    ASSERT_LT(sword->Durability, 100);

    game.Tap("SettingFailSafe");
    EXPECT_EQ(game.TextOf("tutorial-row"), "Not enough FailSaves");
    Give("FailSafe", 50);
    const int level = sword->EnhancementLevel;
    game.Tap("@CopperSword");
    // With FailSafe switched on and in stock, a failure costs durability and some FailSafe, but
    // the level stays.
    attempt(0.9999, "Durability lost");
    EXPECT_EQ(sword->EnhancementLevel, level);
    EXPECT_LT(Held("FailSafe"), 50);

    sword->Durability = 70;
    Give("RepairKit", 3);
    Give("CopperHelmet");
    IInventoryScreen::Instance->ShowModal("Repair");
    // Two kits bring 70 up to 100, so one of three is left. The helmet is tapped as if it were
    // material and must not be used up.
    for (const char* tap : {"@CopperSword", "@CopperHelmet", "enhance-button", "@RepairKit"}) game.Tap(tap);
    Picture("repair");
    for (const char* tap : {"enhance-button", "@RepairKit", "enhance-button"}) game.Tap(tap);
    EXPECT_EQ(sword->Durability, 100);
    EXPECT_EQ(Held("RepairKit"), 1);
    EXPECT_EQ(Held("CopperHelmet"), 1);
}

TEST_F(InventoryWindow, ADestroyedRingCannotBeEnhancedAgain) {
    Give("CopperRing")->EnhancementLevel = 2;
    for (int i = 0; i < 2; ++i) Give("CopperRing");
    Open();
    for (const std::string& tap : std::vector<std::string>{Cell(0), "EnhanceBtn", "enhance-button"}) game.Tap(tap);
    game.Until("the attempt", [] {
        engine::Random::Script({0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999});
        return Held("CopperRing") < 3;
    });
    game.UntilText("tutorial-row", "Item Destroyed");
    // Two taps leave the setting as it was. The enhanced ring is gone by now, so the button must
    // not spend the last ring, nor may a cell stay locked for it.
    for (const char* tap : {"SettingFailSafe", "SettingFailSafe", "enhance-button"}) game.Tap(tap);
    game.Wait(10);
    EXPECT_EQ(Held("CopperRing"), 1);
    EXPECT_FALSE(Has(Cell(2), "slot-locked"));
}

TEST_F(InventoryWindow, WearsAndTakesOffCosmetics) {
    MtxService& cosmetics = *MtxService::Instance;
    for (BaseMtx* mtx : cosmetics.MtxList()) cosmetics.UnlockMtx(*mtx, false);
    cosmetics.UnlockMtx(*cosmetics.GetMtxById("luna-skin"), false);  // Bought twice: listed twice, shown once.
    Open();
    game.Tap("show-cosmetics-btn");
    for (const char* tap : {"@icy-wings", "MtxEquipBtn", "@luna-skin", "MtxEquipBtn"}) game.Tap(tap);
    EXPECT_THAT(game.TextOf("Selection"), HasSubstr("Character Skin"));
    const std::string skins = game.TextOf("skin-section");
    // The first and the last place of the name agree only if it does not occur twice.
    EXPECT_EQ(skins.find("Luna"), skins.rfind("Luna")) << skins;
    Picture("cosmetics");
    game.Tap("MtxUnequipBtn");
    EXPECT_FALSE(cosmetics.IsEquipped(*cosmetics.GetMtxById("luna-skin")));
    EXPECT_TRUE(Has("@icy-wings", "used"));

    // After a relaunch, what is worn can come only from what was saved.
    game.Relaunch();
    game.Start();
    game.Wait(3);
    for (const char* popup : {"Later", "ButtonClose"}) {
        if (game.IsShown(popup)) game.Tap(popup);
    }
    Open();
    game.Tap("show-cosmetics-btn");
    EXPECT_TRUE(game.IsShown("Cosmetics/Wings/ItemIcon")) << "the wings are still worn";
    EXPECT_FALSE(game.IsShown("Cosmetics/Skin/ItemIcon"));
}

}  // namespace
}  // namespace game
