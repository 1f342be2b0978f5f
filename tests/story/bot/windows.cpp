/*
 * Carries out single errands in the game's windows by tapping named elements. Most functions first
 * bring up their window, through Visit for a character or OpenInventory for the bag, then choose
 * an item or recipe and press a button. Select is shared by whatever works on a stack in the bag.
 * Little is checked afterwards, so callers that need a certain amount have to count what they got.
 */
#include "story/bot/windows.h"

#include <fmt/core.h>

#include "economy/items/item.h"
#include "economy/production/production_config.h"
#include "economy/production/production_queue.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/market_lot.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "screens/items/crafting/craft_ui_controller.h"
#include "screens/items/crafting/smeltery_ui.h"
#include "story/bot/atlas.h"
#include "story/bot/hands.h"
#include "ui/elements/custom_slider.h"
#include "world/characters/townsfolk.h"
#include "world/characters/vendor_controller.h"

namespace story {

using namespace game;
using engine::World;
using playtest::Failure;

namespace {

// Must match the bag window's layout, since Select works out both tab and slot from it.
constexpr int SlotsPerPage = 25;

template <class Character>
void Visit(Hands& hands, const std::string& window) {
    // The character is used without a check, so the hero has to be in its scene already.
    hands.TalkTo(World::FindFirst<Character>()->GetObject(), window);
}

void OpenInventory(Hands& hands) {
    if (hands.Game().IsShown("InventoryWindow/Equipment")) return;
    hands.CloseAll();
    hands.Tap("Hud/Inventory");
}

// The place in the bag gives tab and slot: index 27 is tab 1, slot 2, both counted from 0. A stack
// that has left the bag has a negative index and throws.
void Select(Hands& hands, const Stack& stack) {
    const int index = PlayerInventoryService::Instance->IndexOf(stack.get());
    if (index < 0) throw Failure(stack->Item->label + " is not in the bag");
    const std::string page = fmt::format("InventoryWindow/Inventory/Tab[{}]", index / SlotsPerPage);
    // The tab is tapped only when the open slots take more than one page; up to 25 slots, it is
    // passed over.
    if (PlayerInventoryService::Instance->OpenSlots() > SlotsPerPage) hands.Tap(page);
    hands.Tap(fmt::format("InventoryWindow/Inventory/.storageSlot[{}]", index % SlotsPerPage));
}

/// Steps a window's slider to the value, or as near as it goes.
void SetSlider(Hands& hands, const std::string& window, int value) {
    auto* slider = dynamic_cast<CustomSlider*>(engine::ui::FindShown(window + "/.custom-slider"));
    // Stops at the value, or when a tap no longer moves the slider: with 10 wanted and a maximum
    // of 7, it goes 5, 6, 7 and ends after one tap without effect. If no slider is shown, nothing
    // is tapped.
    for (int before = -1; slider && slider->Value() != value && slider->Value() != before;) {
        before = slider->Value();
        hands.Game().Tap(window + (before < value ? "/right" : "/left"));
    }
}

void SelectAtForge(Hands& hands, const Recipe& recipe) {
    Visit<SmithingTableNpcController>(hands, "SmeltButton");
    hands.Tap("RecipeSlotContainer/@" + ProductOf(recipe).AssetName());
}

bool Offers(const CraftUIController& window, const Recipe& recipe) {
    return std::ranges::any_of(window.pages,
                               [&](const RecipiePage* page) { return std::ranges::count(page->recipes, &recipe); });
}

}  // namespace

void Equip(Hands& hands, const Stack& stack) {
    OpenInventory(hands);
    Select(hands, stack);
    hands.Tap("EquipBtn");
}

// The slot must not be empty, as the worn piece is looked up by name to be tapped.
void TakeOff(Hands& hands, EquipmentType slot) {
    OpenInventory(hands);
    hands.Tap("InventoryWindow/Equipment/@" + Worn(slot)->Item->AssetName());
    hands.Tap("EquipBtn");
}

void Use(Hands& hands, const Stack& stack) {
    OpenInventory(hands);
    Select(hands, stack);
    hands.Tap("UseButton");
}

// When the enhancing window is still open from the last attempt, choosing the stack is enough, so
// attempts can follow each other without going back through the inventory.
void Enhance(Hands& hands, const Stack& stack) {
    if (hands.Game().IsShown("EnhanceItems")) {
        Select(hands, stack);
    } else {
        OpenInventory(hands);
        Select(hands, stack);
        hands.Tap("EnhanceBtn");
    }
    // Tapped only while it is not on, so that later attempts leave the setting as it is.
    if (!hands.Game().IsShown("setting-animation/.on")) hands.Tap("setting-animation");
    hands.Tap("enhance-button");
    // The attempt runs for as long as the cancel button is shown. Returning sooner would let the
    // caller act before the outcome is there.
    hands.Until("the attempt", [&] { return !hands.Game().IsShown("cancel-button"); });
}

void Repair(Hands& hands, const Stack& stack, const Stack& kit) {
    hands.CloseAll();
    for (auto* window : World::FindAll<CraftUIController>()) {
        if (!window->isCooking) hands.TalkTo(*window->GetObject().Parent(), "buttonRepair");
    }
    hands.Tap("buttonRepair");
    Select(hands, stack);
    Select(hands, kit);
    hands.Tap("enhance-button");
}

// Can buy fewer than asked, since the slider stops at its end. Obtain makes up for that by
// counting again.
void Buy(Hands& hands, const Item& item, int count) {
    Visit<VendorController>(hands, "ShopItems");
    hands.Tap("ShopItems/@" + item.AssetName());
    SetSlider(hands, "ShopSlider", count);
    hands.Tap("ShopButton");
}

void Sell(Hands& hands, const Stack& stack) {
    Visit<VendorController>(hands, "ShopItems");
    Select(hands, stack);
    hands.Tap("ShopButton");
}

void PutInStash(Hands& hands, const Stack& stack) {
    Visit<StashController>(hands, "InventoryWindow/Stash");
    Select(hands, stack);
    hands.Tap(stack->Item->stackable ? "MoveCount" : "MoveSingle");
}

// Tries the crafting windows of the current scene until one lists the recipe, and throws if none
// does.
void Craft(Hands& hands, const Recipe& recipe) {
    for (auto* window : World::FindAll<CraftUIController>()) {
        if (!Offers(*window, recipe)) continue;
        hands.TalkTo(*window->GetObject().Parent(), "CraftingWindow/RecipeTabs");
        // The tab of its page, and then the recipe itself.
        const std::string& product = ProductOf(recipe).guid;
        // The slot is looked up again for the second tap, because the first may only have turned
        // the page. If the product is selected already, no tap is made.
        for (int tap = 0; tap < 2 && window->SelectedItem() != product; ++tap) {
            hands.Tap(*window->GetSlotByResultGuid(product));
        }
        return hands.Tap("CraftButton");
    }
    throw std::logic_error("Nobody here makes " + ProductOf(recipe).label);
}

void StartSmelting(Hands& hands, const Recipe& recipe, int count) {
    SelectAtForge(hands, recipe);
    SetSlider(hands, "SmelteryWindow", count);
    hands.Tap("SmeltButton");
}

void FinishSmelting(Hands& hands, const Recipe& recipe) {
    SelectAtForge(hands, recipe);
    const SmelteryUI& forge = *World::FindFirst<SmelteryUI>();
    while (const auto* queue = ProductionService::Instance->GetQueue(*SmelteryService::Instance, recipe)) {
        // Coal is burnt only if more than half of its time would be used, as 30 is half the
        // seconds in a minute. With 10 minutes per fuel the bound is 300 seconds: 8 units of 40
        // seconds are worth it, 7 are not.
        const bool worthCoal =
            static_cast<float>(queue->Quantity) * recipe.processingSeconds > forge.minutesPerFuel * 30;
        worthCoal&& Held(*forge.fuel) > 0 ? hands.Tap("btn-speed") : hands.Wait(1);
    }
    // Comes after the loop, when the queue is gone and all the units are ready to take.
    hands.Tap("TakeButton");
}

void BuyFromLibrarian(Hands& hands, const MarketLot& lot) {
    Visit<RiVavorNpcController>(hands, "LibraryWindow/MarketplaceContainer");
    hands.Tap("MarketplaceContainer/@" + lot.acquiarable->AssetName());
    hands.Tap("LibraryWindow/LevelUpButton");
}

}  // namespace story
