/*
 * Connects the bonfire's window to BonfireService and its burner. Awake finds the layout's
 * elements and builds the helpers, RegisterCallbacks links them to events, and ShowUiWindow brings
 * them up to date. Unlit, the window shows the locked view with the lighting cost; lit, it shows
 * the navbar. Bonus rows and currency counters are built once and only refreshed afterwards.
 */
#include "screens/progression/bonfire/bonfire_ui_controller.h"

#include <algorithm>

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/core/number_format.h"
#include "foundation/save/saving_service.h"
#include "foundation/util/string_extensions.h"
#include "progression/achievements/event_manager.h"
#include "progression/bonfire/bonfire_service.h"
#include "screens/items/gem_shop_link.h"
#include "screens/items/market/spendable_slot.h"
#include "screens/progression/bonfire/bonfire_add_fuel_element.h"
#include "screens/progression/bonfire/bonfire_bonus_visual.h"
#include "screens/progression/bonfire/value_picker_element.h"
#include "screens/progression/talents/enhancement_tree_ui.h"
#include "screens/progression/talents/tree_setters.h"
#include "ui/elements/navbar.h"

namespace game {
namespace {

using engine::ui::Element;
using engine::ui::Label;

// How many of each the player must hold before the button is enabled. BonfireService::Fire is
// called without these numbers, so they have to agree with what lighting really takes.
constexpr int WoodToLight = 10, SoulsToLight = 1;

BonfireFuelBurner& Burner() {
    return BonfireService::Instance->Burner();
}

}  // namespace

BonfireUIController::BonfireUIController() = default;
// Defined here because the unique_ptr members need the full types of the helpers, which the header
// only declares.
BonfireUIController::~BonfireUIController() = default;

void BonfireUIController::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields.Required("wood", wood);
    fields.Required("soul", soul);
    fields("spendables", spendables);
    fields.Required("enhancementTreeSetter", enhancementTreeSetter);
}

void BonfireUIController::Awake() {
    UIControllerBase::Awake();
    _fireButton = Root->Require("lit-btn");
    _lockWindow = Root->Require("locked");
    _navbar = Root->Require<Navbar>();
    // Takes the burner from BonfireService, so the service and its burner must be ready before
    // this Awake runs.
    _fuelElement = std::make_unique<BonfireAddFuelElement>(*Root->Require("fuel-panel"), Burner());
    _valuePickerElement = std::make_unique<ValuePickerElement>(*Root->Require("value-picker"));
    InitBonuses();
    for (const TradableBase* tradable : spendables) {
        _spendableSlots.push_back(Root->Require("SpendableContainer")->Add<SpendableSlot>(*tradable, true));
    }
    BindReadings();
    _navbar->Init();
}

void BonfireUIController::InitBonuses() {
    for (const BonfireBonus* bonus : BonfireService::Instance->Bonuses()) {
        _bonfireBonuses.push_back(Root->Require("bonus-container")->Add<BonfireBonusVisual>(*bonus));
    }
}

void BonfireUIController::BindReadings() {
    // Pairs each name with a function instead of a value, so that a reading comes from the
    // burner's state at the time it is asked for.
    Root->SetDataSource({
        {"Tier", [] { return StringExtensions::ToRomanNumeral(BonfireService::Instance->Tier()); }},
        {"Burner.Heat", [] { return engine::format::Grouped(Burner().Heat()); }},
        {"Burner.FuelReadable", [] { return Burner().FuelReadable(); }},
        {"Burner.MaxFuel", [] { return StringExtensions::ToReadableFormat(Burner().MaxFuel()); }},
        {"Burner.RateReadable", [] { return Burner().RateReadable(); }},
        {"Burner.TimeToEmptyString", [] { return Burner().TimeToEmptyString(); }},
        {"Burner.FormattedT1Chance", [] { return Burner().FormattedT1Chance(); }},
    });
}

void BonfireUIController::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Burner().OnHeatChanged.Subscribe(this, &BonfireUIController::BurnerOnHeatChanged);
    // This line and the next form a circle: a pick sets the burner's rate, and the burner's event
    // moves the picker. It ends there because SetValue raises nothing. Both lines use the picker,
    // so Awake must have run.
    Burner().OnRateChanged.Subscribe(_valuePickerElement.get(), &ValuePickerElement::SetValue);
    _valuePickerElement->OnValuePicked.Subscribe(this, [](float rate) { Burner().SetRate(rate); });
    Root->Require("upgrades-btn")->OnClick(this, &BonfireUIController::UpgradesButtonClicked);
    _fireButton->OnClick(this, &BonfireUIController::FireButtonClicked);
    _navbar->OnNavItemSelected.Subscribe(this, [this](const std::string& pane) {
        // The tree is brought up to date when its pane is picked, not when the window opens.
        if (pane == "ash-shop") RequireComponent<EnhancementTreeUI>().UpdateVisuals();
    });
    CurrencyService::OnChange.Subscribe(this, [this](const TradableBase* changed) {
        // Changes of currencies outside the strip are ignored.
        if (std::ranges::count(spendables, changed) > 0) UpdateSpendables();
    });
}

void BonfireUIController::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    enhancementTreeSetter->PickTree();
    _navbar->SelectPane("fire");
    // The list does not follow the inventory by itself, so it is read afresh at each opening.
    _fuelElement->LoadFuelFromInventory();
    UpdateSpendables();
    CheckFire(BonfireService::Instance->Lit());
    // The bonus rows and the picker otherwise move only on burner events, so the present heat and
    // rate are put in by hand here.
    BurnerOnHeatChanged(Burner().Heat());
    _valuePickerElement->SetValue(Burner().Rate());
}

void BonfireUIController::HideUiWindow() {
    UIControllerBase::HideUiWindow();
    EventManager::TriggerCustomAchievementTriggerValue("bonfire-heat", Burner().Rate());
    SavingService::Instance->SaveGame();
}

// Swaps the locked view and the navbar, of which exactly one is displayed. The cost is counted
// only while unlit, since it belongs to the locked view.
void BonfireUIController::CheckFire(bool lit) {
    _lockWindow->SetDisplay(!lit);
    _navbar->SetDisplay(lit);
    if (!lit) ShowLightingCost();
}

void BonfireUIController::ShowLightingCost() {
    // Fills one count label and tells whether enough is held. With 7 wood in the inventory and 10
    // needed, the label shows the 7 and gets "text-loss", and the result is false.
    const auto show = [this](const char* name, Item* item, int needed) {
        const int held = PlayerInventoryService::Instance->Count(item);
        Label* label = _lockWindow->Require<Label>(name);
        label->SetText(StringExtensions::ToReadableFormat(held));
        label->EnableClass("text-loss", held < needed);
        return held >= needed;
    };
    // Both calls run before their results are joined. Written as one && expression, a lack of wood
    // would skip the call that fills the soul label.
    const bool hasWood = show("woodCount", wood, WoodToLight);
    const bool hasSoul = show("soulCount", soul, SoulsToLight);
    _fireButton->SetEnabled(hasWood && hasSoul);
}

void BonfireUIController::FireButtonClicked() {
    // The result of Fire picks the view: on false the locked view stays, and its counts are taken
    // again.
    CheckFire(BonfireService::Instance->Fire());
    // Keeps the fuel rows in line with what the inventory holds after the attempt.
    _fuelElement->LoadFuelFromInventory();
}

void BonfireUIController::UpgradesButtonClicked() {
    OpenGemShop("upgrades");
}

void BonfireUIController::BurnerOnHeatChanged(float heat) {
    for (BonfireBonusVisual* bonus : _bonfireBonuses) bonus->Update(heat);
}

void BonfireUIController::UpdateSpendables() {
    for (SpendableSlot* slot : _spendableSlots) slot->UpdateVisuals();
}

}  // namespace game
