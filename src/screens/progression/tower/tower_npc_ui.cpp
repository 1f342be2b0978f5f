/*
 * Runs the tower window: it shows floors, upgrades, tickets and essence, and sells upgrades.
 * Presenters push in the floors, the upgrade config and the essence figures, while ticket,
 * currency and click events arrive through the subscriptions made in RegisterCallbacks. A chosen
 * upgrade is known by its enhancement's name, which LotOf turns back into a lot of the config. A
 * click, a purchase and a change of essence all end in FocusUpgrade, which redraws the focus, the
 * level and the info panel together.
 */
#include "screens/progression/tower/tower_npc_ui.h"

#include <limits>

#include "economy/currencies/currency_service.h"
#include "economy/trading/trader.h"
#include "economy/trading/unlock_trigger_base.h"
#include "foundation/enums.h"
#include "foundation/util/string_extensions.h"
#include "hero/enhancements/enhancement_config.h"
#include "screens/progression/tower/tower_floor_visual.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_assets.h"

namespace game {

using engine::ui::Label;

namespace {

/// Null for a lot that sells anything else.
const EnhancementConfig* EnhancementOf(const MarketLot& lot) {
    return dynamic_cast<const EnhancementConfig*>(lot.acquiarable);
}

// A lot without a trigger counts as unlocked.
bool IsLocked(const MarketLot& lot) {
    return lot.trigger && !lot.trigger->IsUnlocked();
}

}  // namespace

void TowerNpcUI::Awake() {
    UIControllerBase::Awake();
    _floorsContainer = Root->Require<engine::ui::ScrollView>("floors");
    _upgradesContainer = Root->Require("upgrade-container");
    // Both helpers need elements of the window, so they are created here and not with the object.
    // Later methods dereference them without a check, so none of those may run before Awake.
    _upgradeInfo.emplace(*Root->Require("upgrade-info"));
    _essenceProgressBar.emplace(*Root->Require("slider"));
    _entranceTicketsLabel = Root->Require<Label>("ticket-amount");
    _essenceAmountLabel = Root->Require<Label>("essence-amount");
    _nextEssenceLabel = Root->Require<Label>("next-essence");
}

void TowerNpcUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require("essence-collect-button")->OnClick(this, [this] {
        PlayClickSound();
        OnCollectClicked.Raise();
    });
    _floorsContainer->OnGeometryChanged(this, &TowerNpcUI::OnGeometryChangedEvent);
    NewTowerService::OnEntranceTicketsChanged.Subscribe(this, &TowerNpcUI::OnEntranceTicketsChanged);
    CurrencyService::OnChange.Subscribe(this, &TowerNpcUI::OnCurrencyChanged);
    // Both click events are static and belong to no single tile or panel, so one subscription also
    // covers the tiles that SetUpgrades creates later.
    TowerUpgradeVisual::Clicked.Subscribe(this, &TowerNpcUI::UpgradeClicked);
    TowerUpgradeInfo::Clicked.Subscribe(this, &TowerNpcUI::TryBuyUpgrade);
}

void TowerNpcUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    OnEntranceTicketsChanged(NewTowerService::Instance->Tickets());
    // The tiles are rebuilt at each opening so that owned counts and locks are current. Until a
    // presenter has called SetUpgrades there is no config to show.
    if (_config) SetUpgrades(*_config);
    ShowEssenceHeld();
    OnGeometryChangedEvent();
}

// Keeps a pointer to the config and writes tiers into its lots, so the config must outlive its use
// by this window.
void TowerNpcUI::SetUpgrades(TowerUpgradesScriptable& config) {
    _config = &config;
    _upgradesContainer->Clear();
    for (MarketLot& lot : config.upgrades) {
        const EnhancementConfig* enhancement = EnhancementOf(lot);
        if (!enhancement) continue;
        lot.Tier = lot.OwnedCount();
        auto* tile = _upgradesContainer->Add<TowerUpgradeVisual>();
        tile->Set(enhancement->enchancementName, enhancement->GetSprite(), lot.Tier);
        tile->SetLocked(IsLocked(lot));
        if (lot.trigger) tile->SetLockReason(lot.trigger->ConditionFormatted());
    }
}

void TowerNpcUI::SetNextEssenece(int milliseconds) {
    const bool never = milliseconds == std::numeric_limits<int>::max();
    // The helper is given seconds: 1500 milliseconds become 1.5. Dividing as a float keeps the
    // fraction.
    _nextEssenceLabel->SetText(never ? "inf"
                                     : StringExtensions::ToProcessTimeString(static_cast<float>(milliseconds) / 1000));
}

void TowerNpcUI::AddFloorVisual(const engine::ui::Ref<TowerFloorVisual>& floor) {
    _floorsContainer->Append(floor);
}

// Needs a config, which holds for clicks on tiles because only SetUpgrades creates them. Lots that
// sell no enhancement are passed over, as they have no tile either.
MarketLot& TowerNpcUI::LotOf(const std::string& id) const {
    for (MarketLot& lot : _config->upgrades) {
        if (EnhancementOf(lot) && EnhancementOf(lot)->enchancementName == id) return lot;
    }
    throw std::invalid_argument("The tower has no upgrade \"" + id + "\"");
}

void TowerNpcUI::UpgradeClicked(const std::string& id) {
    PlayClickSound();
    FocusUpgrade(id);
}

void TowerNpcUI::FocusUpgrade(const std::string& id) {
    const MarketLot& lot = LotOf(id);
    // Every tile is visited so that the one focused before loses its focus. The chosen tile also
    // gets its level again, since a purchase may just have raised it.
    for (auto* tile : _upgradesContainer->QAll<TowerUpgradeVisual>()) {
        tile->SetFocused(tile->Guid == id);
        if (tile->Guid == id) tile->SetLevel(lot.Tier);
    }
    SetLotToUpgradeInfo(lot);
}

void TowerNpcUI::SetLotToUpgradeInfo(const MarketLot& lot) {
    const EnhancementConfig& enhancement = *EnhancementOf(lot);
    const StatDescription stat = lot.Description().StatDescriptions.at(0);
    const Price price = lot.GetCurrentPrice();
    // Only the first entry of the price is shown, and an empty price is shown as 0. The button
    // below is judged by the whole price.
    const float cost = price.empty() ? 0 : price.begin()->second;
    _upgradeInfo->Set(enhancement.GetSprite(), enhancement.GetName(), stat.Name, stat.Value, stat.NextLevelValue, cost,
                      enhancement.enchancementName);
    // An upgrade at its highest level would take the essence and give nothing.
    _upgradeInfo->EnableButton(!IsLocked(lot) && Trader::CanSpend(price) && Trader::CanAdd(lot.Goods()));
}

void TowerNpcUI::TryBuyUpgrade(const std::string& id) {
    MarketLot& lot = LotOf(id);
    // The lock and the price are checked at the moment of the click, because the button's state
    // dates from the last refresh. A refused purchase changes nothing and plays no sound.
    if (IsLocked(lot) || !Trader::TryBuy(lot.GetCurrentPrice(), lot.Goods())) return;
    PlayClickSound();
    // If the purchase raises the currency event, the panel has already been redrawn, but with the
    // old tier. The tier is therefore updated first and the upgrade focused once more.
    lot.Tier = lot.OwnedCount();
    FocusUpgrade(id);
}

void TowerNpcUI::OnEntranceTicketsChanged(int tickets) {
    _entranceTicketsLabel->SetText(StringExtensions::ToReadableFormat(tickets));
}

void TowerNpcUI::OnCurrencyChanged(TradableBase* tradable) {
    // The currency is recognised by its address. A closed window can skip the change because
    // ShowUiWindow reads the amount anew.
    if (IsOpen() && tradable == &CurrencyService::Instance->GetByEnum(CurrencyType::TowerEssence)) ShowEssenceHeld();
}

void TowerNpcUI::ShowEssenceHeld() {
    _essenceAmountLabel->SetText(WholeNumberText(CurrencyService::Instance->Get(CurrencyType::TowerEssence)));
    // The chosen upgrade may have come within reach.
    if (!_upgradeInfo->Guid.empty()) FocusUpgrade(_upgradeInfo->Guid);
}

void TowerNpcUI::OnGeometryChangedEvent() {
    // Scrolls to the first card that can be played next; if no card is in the Normal state, the
    // list stays where it is.
    for (auto* floor : _floorsContainer->QAll<TowerFloorVisual>()) {
        if (floor->State() == TowerFloorVisual::StateEnum::Normal) return _floorsContainer->ScrollTo(floor);
    }
}

}  // namespace game
