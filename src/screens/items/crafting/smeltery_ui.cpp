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
#include "screens/items/crafting/ingredient.h"
#include "screens/items/crafting/smeltery_recipe_slot.h"
#include "screens/items/gem_shop_link.h"
#include "ui/elements/custom_slider.h"
#include "ui/elements/item_visual.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;
using StringExtensions::ToProcessTimeString;
using StringExtensions::ToReadableFormat;

namespace {

int Held(const Item* item) {
    return PlayerInventoryService::Instance->Count(item);
}

int GetMaxCrafts(const Recipe& recipe) {
    int runs = recipe.inputItems.empty() ? 0 : std::numeric_limits<int>::max();
    for (const auto& input : recipe.inputItems) runs = std::min(runs, Held(input->Item) / input->Amount);
    return runs;
}

const ProductionQueueNewModel* QueueOf(const Recipe& recipe) {
    return ProductionService::Instance->GetQueue(*SmelteryService::Instance, recipe);
}

}  // namespace

void SmelteryUI::Describe(engine::Fields& fields) {
    fields.Required("recipes", recipes);
    fields.Required("fuel", fuel);
    fields.Required("minutesPerFuel", minutesPerFuel);
    fields.Check(!recipes.empty(), "a smeltery needs a recipe");
}

void SmelteryUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _forgeState = std::make_shared<ForgeOpenState>();
    for (const Recipe* recipe : recipes) {
        _slots.push_back(Root->Require("RecipeSlotContainer")->Add<SmelteryRecipeSlot>(*recipe));
        _slots.back()->OnClick(this, [this, recipe] {
            Select(*recipe);
            PlayClickSound();
        });
    }
    _slider = Root->Require<CustomSlider>();
    _slider->OnChange(this, &SmelteryUI::UpdateItemInfoVisuals);
    Root->Require("fuel-icon")->SetImage(fuel->sprite);
    Root->Require<Label>("fuel-time")->SetText("Skip " + ToProcessTimeString(minutesPerFuel * 60));

    Root->Require("SmeltButton")->OnClick(this, [this] {
        SmelteryService::Instance->TryStart(*_currentRecipe, Runs());
        CheckAvailableMats();
    });
    Root->Require("TakeButton")->OnClick(this, [this] { SmelteryService::Instance->TryClaim(*_currentRecipe); });
    Root->Require("CancelButton")->OnClick(this, [this] {
        SmelteryService::Instance->TryCancel(*_currentRecipe);
        CheckAvailableMats();
    });
    Root->Require("upgrades-btn")->OnClick(this, [] { OpenGemShop("upgrades"); });
    Root->Require("btn-speed")->OnClick(this, &SmelteryUI::AddTimeClicked);
}

void SmelteryUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    GameStateContextService::Instance->AddState(_forgeState);
    Select(*recipes.front());
}

void SmelteryUI::HideUiWindow() {
    if (_forgeState) GameStateContextService::Instance->WithdrawState(*_forgeState);
    UIControllerBase::HideUiWindow();
    _currentRecipe = nullptr;
}

void SmelteryUI::Select(const Recipe& recipe) {
    _currentRecipe = &recipe;
    for (SmelteryRecipeSlot* slot : _slots) slot->EnableClass("focus", &slot->HeldRecipe == &recipe);
    CheckAvailableMats();
    Update();
}

int SmelteryUI::Runs() const {
    return std::max(1, _slider->Value());
}

void SmelteryUI::CheckAvailableMats() {
    const int runs = GetMaxCrafts(*_currentRecipe);
    _canSmelt = runs > 0;
    _slider->SetMaxValue(runs);
    _slider->SetValue(std::max(runs, 1));
    UpdateItemInfoVisuals();
    UpdateFuelUi();
}

void SmelteryUI::UpdateItemInfoVisuals() {
    if (!_currentRecipe) return;
    const Recipe& recipe = *_currentRecipe;
    auto* product = Root->Require<ItemVisual>();
    product->SetItem(*recipe.Outputs(Runs()).front());
    product->ShowAnimation();

    const float speed = SmelteryService::Instance->SpeedModifier();
    const float total = recipe.processingSeconds * static_cast<float>(Runs()) / speed;
    Element* time = Root->Require("process-info");
    time->Require<Label>("value")->SetText(ToProcessTimeString(recipe.processingSeconds / speed));
    time->Require<Label>("total-value")->SetText(Runs() >= 2 ? "(" + ToProcessTimeString(total) + ")" : "");

    Element* ingredients = Root->Require("ingredients");
    ingredients->Clear();
    for (const auto& input : recipe.Inputs(Runs()))
        ingredients->Add<Ingredient>(*input->Item, Held(input->Item), input->Amount);
}

void SmelteryUI::Update() {
    if (!_currentRecipe) return;
    const SmelteryService& smeltery = *SmelteryService::Instance;
    for (SmelteryRecipeSlot* slot : _slots) {
        slot->SetProgress(QueueOf(slot->HeldRecipe), smeltery.GetProcessedRecipeCount(slot->HeldRecipe));
    }
    const auto* queues = ProductionService::Instance->GetQueue(smeltery);
    Root->Require<Label>("active-count")
        ->SetText(fmt::format("{0}/{1}", queues ? queues->ActiveQueues() : 0, smeltery.MaxConcurrentProcesses()));
    UpdateControlsVisuals();
}

void SmelteryUI::UpdateControlsVisuals() {
    const SmelteryService& smeltery = *SmelteryService::Instance;
    const int finished = smeltery.GetProcessedRecipeCount(*_currentRecipe);
    const ProductionQueueNewModel* queue = QueueOf(*_currentRecipe);
    Element* collect = Root->Require("TakeButton");
    collect->SetEnabled(finished > 0);
    collect->Require("frame")->SetDisplay(finished > 0);
    collect->Require<Label>("count")->SetText(ToReadableFormat(finished));
    Root->Require("SmeltButton")->SetEnabled(_canSmelt && smeltery.HasRoomFor(*_currentRecipe));
    Root->Require("CancelButton")->SetEnabled(queue && queue->IsActive());
}

void SmelteryUI::AddTimeClicked() {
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
