/*
 * Puts the breeder's three tabs and the two lists that they choose from into one window. Awake
 * builds the tabs around elements of the layout, and the navbar's selection then decides which tab
 * is active and which list is displayed. The merge and reroll tabs share one pet list, so a tab
 * that is not in use has to be made inactive.
 */
#include "screens/progression/pets/breeder_ui.h"

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "foundation/enums.h"
#include "foundation/util/string_extensions.h"
#include "progression/pets/pet_reroller.h"
#include "progression/pets/pet_service.h"
#include "ui/elements/navbar.h"

namespace game {
namespace {

// Each key names both a pane of the navbar and the panel that its tab is built on, so the two have
// to match the layout.
constexpr char MergeTab[] = "merge", RerollTab[] = "reroll", TransformTab[] = "transform";

}  // namespace

void BreederUI::Describe(engine::Fields& fields) {
    fields.Required("prices", _prices);
}

void BreederUI::Awake() {
    UIControllerBase::Awake();
    _navbar = Root->Require<Navbar>();
    _petCollection = Root->Require("collection");
    _skinCollection = Root->Require("skin-collection");
    _petSlotContainer = _petCollection->Require<PetSlotContainer>();
    _skinSlotContainer = _skinCollection->Require<SkinSlotContainer>();
    _moneyLabel = Root->Require<engine::ui::Label>("Money");

    const auto panel = [this](const char* key) { return Root->Require(engine::ui::ByKey(key, "nav-panel")); };
    // The tabs are optional because they cannot exist before their elements are found; everything
    // that uses them needs Awake to have run.
    _mergeUI.emplace(*panel(MergeTab), *_petSlotContainer);
    _rerollUI.emplace(*Root, *panel(RerollTab), *_petSlotContainer, *_prices);
    _transformUI.emplace(*panel(TransformTab), *_prices);
    _navbar->Init();
}

void BreederUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _navbar->OnNavItemSelected.Subscribe(this, &BreederUI::OnNavItemSelected);
    CurrencyService::OnChange.Subscribe(this, [this](const TradableBase* changed) {
        // Currencies are told apart by address, so a change of any other one leaves the label
        // alone.
        if (changed == &CurrencyService::Instance->GetByEnum(CurrencyType::Gem)) ShowGems();
    });
}

// The lists are refilled before a pane is selected, since the merge tab filters the slots that are
// there when it becomes active.
void BreederUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    _petSlotContainer->ReInit();
    _skinSlotContainer->SetSkins(PetService::Instance->UnlockedSkins());
    _navbar->SelectPane(MergeTab);
    ShowGems();
}

void BreederUI::HideUiWindow() {
    UIControllerBase::HideUiWindow();
    // Without a Root the tabs have not been built, and there is nothing to switch off.
    if (Root) ActivateTab({});  // The tabs would otherwise hear the slots of the pets pane.
}

// Inactive tabs are told so as well, which makes the merge tab drop its chosen pets when the
// player leaves it.
void BreederUI::ActivateTab(std::string_view key) {
    _mergeUI->SetActive(key == MergeTab);
    _rerollUI->SetActive(key == RerollTab);
    _transformUI->SetActive(key == TransformTab);
}

void BreederUI::OnNavItemSelected(const std::string& key) {
    ActivateTab(key);
    _petCollection->SetDisplay(key != TransformTab);
    _skinCollection->SetDisplay(key == TransformTab);
}

void BreederUI::ShowGems() {
    _moneyLabel->SetText(StringExtensions::ToReadableFormat(CurrencyService::Instance->Get(CurrencyType::Gem)));
}

}  // namespace game
