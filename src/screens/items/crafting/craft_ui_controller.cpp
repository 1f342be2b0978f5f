/*
 * Runs the crafting and cooking window: slots raise a shared event when tapped, the window that
 * owns the slot makes its recipe current, and UpdateGUI redraws the result, the ingredients and
 * the craft button from that recipe and the player's inventory. The widgets are built on the first
 * opening, which must come before anything that uses _itemFullPanel or _craftState. While open,
 * the window keeps its state on the game state stack, where lessons can see it.
 */
#include "screens/items/crafting/craft_ui_controller.h"

#include "economy/items/item.h"
#include "economy/production/crafting.h"
#include "economy/production/production_config.h"
#include "economy/production/recipe.h"
#include "economy/storages/player_inventory_service.h"
#include "foundation/save/item_detail.h"
#include "foundation/state/game_state_context_service.h"
#include "ports/inventory_screen.h"
#include "progression/tutorial/states.h"
#include "screens/items/animated_text.h"
#include "screens/items/crafting/ingredient.h"
#include "screens/items/market/shop_slot_blocker.h"

namespace game {

using namespace engine::ui;

namespace {

// The first output stands for the whole recipe, giving its label, picture and guid, so outputItems
// must not be empty.
const Item& ProductOf(const Recipe& recipe) {
    return *recipe.outputItems.front()->Item;
}

}  // namespace

CraftRecipeSlot::CraftRecipeSlot(const Recipe& recipe) : Element("tile pressable recipe"), _recipe(recipe) {
    SetKey(ProductOf(recipe).AssetName());
    Add("slotIcon")->SetImage(ProductOf(recipe).sprite);
    Add<Label>(ProductOf(recipe).label, "recipe__name");
    _blocker = Add<ShopSlotBlocker>(recipe.trigger);
    OnClick(this, [this] {
        // The blocker is asked at click time, so a slot built while locked can be chosen once
        // UpdateVisuals has rechecked its trigger.
        if (_blocker->Shown()) return;
        OnRecipeChanged.Raise(_recipe, *this);
        PlayClickSound();
    });
}

const std::string& CraftRecipeSlot::FirstItemGuid() const {
    return ProductOf(_recipe).guid;
}

void CraftRecipeSlot::UpdateVisuals() {
    _blocker->CheckTrigger();
}

void CraftUIController::Describe(engine::Fields& fields) {
    fields.Required("pages", pages);
    fields("isCooking", isCooking);
}

void CraftUIController::InitializeUI() {
    _itemFullPanel.emplace(*Root->Require("CraftResult"));
    _craftState = std::make_shared<CraftingOpenState>();
    Root->Require<Label>("Title")->SetText(isCooking ? "Cooking" : "Crafting");
    Root->Require("CraftButton")->Require<Label>()->SetText(isCooking ? "Cook" : "Craft");
    Root->Require("CraftButton")->OnClick(this, &CraftUIController::TryCraft);
    Root->Require("buttonRepair")->SetDisplay(!isCooking);
    Root->Require("buttonRepair")->OnClick(this, &CraftUIController::Repair);

    auto* tabView = Root->Require<TabView>("RecipeTabs");
    for (const RecipiePage* page : pages) {
        auto* list = tabView->Add<Tab>(page->tabName)->Add<ScrollView>();
        list->AddClasses("well grow");
        list->Content()->AddClass("recipe-slot-container");
        for (const Recipe* recipe : page->recipes) _slots.push_back(list->Add<CraftRecipeSlot>(*recipe));
    }
    // The event is static, so a single subscription covers the slots of all pages.
    CraftRecipeSlot::OnRecipeChanged.Subscribe(this, &CraftUIController::CraftRecipeSlotOnOnRecipeChanged);
}

void CraftUIController::ShowUiWindow() {
    // Not before it is needed: a town has several of these, and most visits open none.
    if (!_itemFullPanel) InitializeUI();
    UIControllerBase::ShowUiWindow();
    // InitializeUI has created _craftState by now; the same object is reused on later openings and
    // withdrawn on hiding.
    GameStateContextService::Instance->AddState(_craftState);
    ICraftingScreen::Instance = this;
    // Each opening starts without a recipe, and the UpdateGUI inside Choose also rechecks every
    // slot's lock.
    Choose(nullptr, nullptr);
}

void CraftUIController::HideUiWindow() {
    // _craftState is null until the first opening, so hiding a window that was never shown
    // withdraws nothing.
    if (_craftState) GameStateContextService::Instance->WithdrawState(*_craftState);
    UIControllerBase::HideUiWindow();
}

std::string CraftUIController::SelectedItem() const {
    return _currentRecipe ? ProductOf(*_currentRecipe).guid : "";
}

// Takes the first slot, in page order, whose first output has the guid, and gives null when no
// recipe here makes it.
Element* CraftUIController::GetSlotByResultGuid(const std::string& itemGuid) const {
    for (CraftRecipeSlot* slot : _slots) {
        if (slot->FirstItemGuid() != itemGuid) continue;
        // While another page is showing, the way to it leads over its tab.
        Tab* page = slot->Ancestor<Tab>();
        return page->IsDisplayed() ? slot : page->Header();
    }
    return nullptr;
}

void CraftUIController::CraftRecipeSlotOnOnRecipeChanged(const Recipe& recipe, const CraftRecipeSlot& slot) {
    // The click may come from another crafting or cooking window, since all share the event; only
    // slots under this Root count.
    if (Root->Contains(&slot)) Choose(&recipe, &slot);
}

void CraftUIController::Choose(const Recipe* recipe, const CraftRecipeSlot* focus) {
    _currentRecipe = recipe;
    for (CraftRecipeSlot* slot : _slots) slot->EnableClass("focus", slot == focus);
    // Drops the fill class that the last craft left, so the bar does not carry over to a newly
    // chosen recipe.
    Root->Require("progress-bar")->RemoveClass(Fill100);
    UpdateGUI();
}

void CraftUIController::UpdateGUI() {
    for (CraftRecipeSlot* slot : _slots) slot->UpdateVisuals();
    Root->Require("Selection")->SetDisplay(_currentRecipe != nullptr);
    if (!_currentRecipe) return;
    _itemFullPanel->SetItem(*_currentRecipe->outputItems.front());
    Element* ingredients = Root->Require("IngredientsContainer");
    ingredients->Clear();
    for (const auto& input : _currentRecipe->inputItems) {
        ingredients->Add<Ingredient>(*input->Item, PlayerInventoryService::Instance->Count(input->Item), input->Amount);
    }
    const bool hasRoom = crafting::HasRoomFor(*_currentRecipe);
    Root->Require("no-room")->SetDisplay(!hasRoom);
    // An Ingredient gives itself "unavailable" when too few are held, so one short input is enough
    // to mark the button. The class is only a mark: TryCraft makes its own checks.
    Root->Require("CraftButton")->EnableClass("unavailable", !hasRoom || ingredients->Q(ByClass("unavailable")));
}

void CraftUIController::TryCraft() {
    if (!_currentRecipe || !crafting::HasRoomFor(*_currentRecipe)) return;
    PlayClickSound();
    // A failed attempt stops after the click sound, without the bar, the remark or a redraw.
    if (!crafting::TryCraft(*_currentRecipe)) return;
    Root->Require("progress-bar")->ReplayClass(Fill100);
    const ItemDetail& made = *_currentRecipe->outputItems.front();
    Root->Require("CraftResult")->Add<AnimatedText>(fmt::format("+{} {}", made.Amount, made.Item->label));
    // Holdings and room may differ after the craft, so the counts and the button's mark are worked
    // out again.
    UpdateGUI();
}

void CraftUIController::Repair() {
    IInventoryScreen::Instance->Window().ShowUiWindow();
    IInventoryScreen::Instance->ShowModal("Repair");
}

}  // namespace game
