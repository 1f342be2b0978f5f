/*
 * Runs the smeltery window: the selected slot decides which recipe the slider, the result panel
 * and the buttons deal with. Selecting a slot first works out how many runs the inventory allows,
 * then Update copies the queues' progress into the slots and sets the buttons from it.
 * RegisterCallbacks builds the widgets and must run before the window is shown. _currentSlot is
 * null while the window is hidden, which turns Update into a no-op; the smelt, take and cancel
 * handlers need it set.
 */
#include "screens/items/crafting/smeltery_ui.h"

#include "economy/items/item.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/trader.h"
#include "foundation/save/item_detail.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/util/string_extensions.h"
#include "progression/tutorial/states.h"
#include "screens/items/crafting/smeltery_recipe_slot.h"
#include "screens/items/gem_shop_link.h"
#include "ui/elements/custom_slider.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;
using StringExtensions::ToProcessTimeString;
using StringExtensions::ToReadableFormat;

namespace {

int Held(const Item* item) {
    return PlayerInventoryService::Instance->Count(item);
}

// The scarcest input sets the limit: with 10 held at 3 a run and 4 held at 2 a run, the answer is
// min(3, 2) = 2. A recipe without inputs gives 0 rather than an unlimited count. Every Amount must
// be above zero, since it divides.
int GetMaxCrafts(const Recipe& recipe) {
    int runs = recipe.inputItems.empty() ? 0 : std::numeric_limits<int>::max();
    for (const auto& input : recipe.inputItems) runs = std::min(runs, Held(input->Item) / input->Amount);
    return runs;
}

const ProductionQueueNewModel* QueueOf(const Recipe& recipe) {
    return ProductionService::Instance->GetQueue(*SmelteryService::Instance, recipe);
}

}  // namespace

void ProductionUI::Describe(engine::Fields& fields) {
    fields.Required("recipes", recipes);
    // ShowUiWindow selects the first slot, so an empty list would leave it nothing to select.
    fields.Check(!recipes.empty(), "it needs a recipe");
}

void SmelteryUI::Describe(engine::Fields& fields) {
    ProductionUI::Describe(fields);
    fields.Required("fuel", fuel);
    fields.Required("minutesPerFuel", minutesPerFuel);
}

void SmelteryUI::InitializeUI() {
    _forgeState = std::make_shared<ForgeOpenState>();
    _smelteryItemInfo.emplace(*Root->Require("result"));
    _slider = Root->Require<CustomSlider>();
    Element* container = Root->Require("RecipeSlotContainer");
    for (const Recipe* recipe : recipes) _slots.push_back(container->Add<SmelteryRecipeSlot>(*recipe));
    Root->Require("fuel-icon")->SetImage(fuel->sprite);
    // The time formatter takes seconds, hence the factor 60: 5 minutes are passed as 300.
    Root->Require<Label>("fuel-time")->SetText("Skip " + ToProcessTimeString(minutesPerFuel * 60));
}

void SmelteryUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    // The slots and the slider must exist before the handlers below are attached, as _slider is
    // null until then.
    InitializeUI();
    SmelteryRecipeSlot::OnRecipeClick.Subscribe(this, &SmelteryUI::Select);
    _slider->OnChange(this, &SmelteryUI::UpdateItemInfoVisuals);
    Root->Require("SmeltButton")->OnClick(this, &SmelteryUI::CraftButtonClicked);
    Root->Require("TakeButton")->OnClick(this, &SmelteryUI::CollectButtonClicked);
    Root->Require("CancelButton")->OnClick(this, &SmelteryUI::CancelButtonClicked);
    Root->Require("upgrades-btn")->OnClick(this, &SmelteryUI::UpgradesButtonClicked);
    Root->Require("btn-speed")->OnClick(this, &SmelteryUI::AddTimeClicked);
}

void SmelteryUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    GameStateContextService::Instance->AddState(_forgeState);
    Select(*_slots.front());
}

void SmelteryUI::HideUiWindow() {
    // _forgeState is null until RegisterCallbacks has run, so an earlier hide has nothing to
    // withdraw.
    if (_forgeState) GameStateContextService::Instance->WithdrawState(*_forgeState);
    UIControllerBase::HideUiWindow();
    _currentSlot = nullptr;
}

void SmelteryUI::Select(SmelteryRecipeSlot& slot) {
    // The click event is shared by all smeltery slots, so a slot under another window's root is
    // ignored.
    if (!Root->Contains(&slot)) return;
    _currentSlot = &slot;
    for (SmelteryRecipeSlot* other : _slots) other->SetHasFocus(other == &slot);
    // This must come before Update, which enables the smelt button by the _canSmelt set here.
    CheckAvailableMats();
    Update();
}

int SmelteryUI::Runs() const {
    // At least one run, so that a recipe the player cannot afford still shows what a single run
    // needs and gives.
    return std::max(1, _slider->Value());
}

// Fits the slider to the current recipe and moves it to the most runs possible. With materials for
// none, the slider is hidden and the panel falls back to one run. It needs a selected slot.
void SmelteryUI::CheckAvailableMats() {
    const int runs = GetMaxCrafts(_currentSlot->HeldRecipe);
    _canSmelt = runs > 0;
    _slider->SetVisible(_canSmelt);
    _slider->SetMaxValue(runs);
    _slider->SetValue(std::max(runs, 1));
    // Called directly, so the panel also follows a change of recipe that leaves the slider at the
    // same number.
    UpdateItemInfoVisuals();
    UpdateFuelUi();
}

void SmelteryUI::UpdateItemInfoVisuals() {
    // The slider's handler can also arrive here while no slot is selected.
    if (_currentSlot) _smelteryItemInfo->UpdateVisuals(_currentSlot->HeldRecipe, Runs());
}

void SmelteryUI::Update() {
    if (!_currentSlot) return;
    const SmelteryService& smeltery = *SmelteryService::Instance;
    for (SmelteryRecipeSlot* slot : _slots) {
        // A recipe that is not in production has a null queue, which SetProgress accepts.
        slot->SetProgress(QueueOf(slot->HeldRecipe), smeltery.GetProcessedRecipeCount(slot->HeldRecipe));
    }
    const auto* queues = ProductionService::Instance->GetQueue(smeltery);
    Root->Require<Label>("active-count")
        ->SetText(fmt::format("{0}/{1}", queues ? queues->ActiveQueues() : 0, smeltery.MaxConcurrentProcesses()));
    // This comes after the loop because the buttons read HasResults and IsProcessing, which
    // SetProgress has just refreshed.
    UpdateControlsVisuals();
}

void SmelteryUI::UpdateControlsVisuals() {
    const SmelteryService& smeltery = *SmelteryService::Instance;
    const int finished = smeltery.GetProcessedRecipeCount(_currentSlot->HeldRecipe);
    Element* collect = Root->Require("TakeButton");
    collect->SetEnabled(_currentSlot->HasResults());
    collect->Require("frame")->SetDisplay(_currentSlot->HasResults());
    collect->Require<Label>("count")->SetText(ToReadableFormat(finished));
    // Smelting needs both materials for one run, as last counted by CheckAvailableMats, and room
    // in the smeltery, which is asked anew each time.
    Root->Require("SmeltButton")->SetEnabled(_canSmelt && smeltery.HasRoomFor(_currentSlot->HeldRecipe));
    Root->Require("CancelButton")->SetEnabled(_currentSlot->IsProcessing());
}

void SmelteryUI::CraftButtonClicked() {
    SmelteryService::Instance->TryStart(_currentSlot->HeldRecipe, Runs());
    // Whether or not the start succeeded, the possible runs are counted again, which also puts the
    // slider back to its maximum.
    CheckAvailableMats();
}

void SmelteryUI::CollectButtonClicked() {
    // Nothing is redrawn here; the next Update reads the finished count again for the slot and the
    // button.
    SmelteryService::Instance->TryClaim(_currentSlot->HeldRecipe);
}

void SmelteryUI::CancelButtonClicked() {
    SmelteryService::Instance->TryCancel(_currentSlot->HeldRecipe);
    CheckAvailableMats();
}

void SmelteryUI::UpgradesButtonClicked() {
    OpenGemShop("upgrades");
}

void SmelteryUI::AddTimeClicked() {
    // One piece of fuel is paid before time moves on, so a failed payment skips nothing.
    if (!Trader::CanSpend(fuel, 1) || !Trader::Spend(fuel, 1)) return;
    ProductionService::Instance->CalculateCompletedProcesses(engine::TimeSpan::FromMinutes(minutesPerFuel), true);
    PlayClickSound();
    UpdateFuelUi();
}

void SmelteryUI::UpdateFuelUi() {
    Element* visual = Root->Require("add-time-visual");
    visual->Require<Label>("current")->SetText(ToReadableFormat(Held(fuel)));
    visual->EnableClass("unavailable", Held(fuel) == 0);
    visual->Require("btn-speed")->SetEnabled(Held(fuel) > 0);
}

}  // namespace game
