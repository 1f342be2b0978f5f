/*
 * Sells the lots of the two gem shop tabs. The shared base holds pointers to lots inside the
 * config, buys through Trader, and calls UpdateData after a save load, a scene load or a change
 * that affects one of its lots. The derived services choose the lots and pass the config's lists
 * to their tab.
 */
#include "economy/shops/gem_shop_services.h"

#include <algorithm>

#include "economy/currencies/currency_service.h"
#include "economy/shops/gem_shop_config.h"
#include "economy/trading/trader.h"
#include "engine/core/signal_bus.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "hero/enhancements/enchancement_service.h"
#include "ports/gem_shop_tabs.h"
#include "ports/rewards_window.h"

namespace game {

namespace {

// The pointers lead into the config's own vector, so that vector must not grow or be replaced
// while the service lives. The same holds for UpgradeLots.
std::vector<MarketLot*> GroceryLots(GemShopConfig& config) {
    std::vector<MarketLot*> lots;
    for (MarketLot& lot : config.GroceryLots) lots.push_back(&lot);
    return lots;
}

std::vector<MarketLot*> UpgradeLots(GemShopConfig& config) {
    std::vector<MarketLot*> lots;
    for (UpgradeSectionConfig& section : config.UpgradeSections) {
        for (MarketLot& lot : section.upgrades) lots.push_back(&lot);
    }
    return lots;
}

}  // namespace

BaseGemShopService::BaseGemShopService(GemShopConfig& config, PlayerDataStorageService& storage,
                                       std::vector<MarketLot*> lots)
    : _gemShopConfig(config), _lots(std::move(lots)) {
    storage.Loaded.Subscribe(this, [this] {
        // Tiers come first, so the tab is given lots that already match the loaded save.
        UpdateStockTiers();
        UpdateData();
    });
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, [this](const AppLoadedSceneSignal& signal) {
        if (!signal.IsInitsScene()) UpdateData();
    });
    CurrencyService::OnChange.Subscribe(this, &BaseGemShopService::TradableOnChange);
    EnchancementService::OnChange.Subscribe(this, &BaseGemShopService::TradableOnChange);
}

bool BaseGemShopService::TryBuy(const MarketLot& lot) {
    // Lots are matched by address, so a copy of a lot is refused even if its contents are equal.
    if (std::ranges::count(_lots, &lot) == 0 || !Trader::TryBuy(SalePrice(lot), lot.Goods())) return false;
    if (IRewardsWindow::Instance) IRewardsWindow::Instance->Show(lot.Goods());
    return true;
}

void BaseGemShopService::TradableOnChange(TradableBase* tradable) {
    bool affected = false;
    // The |= does not short-circuit, so each lot gets to track the change even after one has
    // reported that it is affected.
    for (MarketLot* lot : _lots) affected |= lot->TrackChange(tradable);
    if (affected) UpdateData();
}

GroceryStoreService::GroceryStoreService(GemShopConfig& config, PlayerDataStorageService& storage)
    : BaseGemShopService(config, storage, GroceryLots(config)) {}

void GroceryStoreService::UpdateData() {
    if (IGroceryTab::Instance) IGroceryTab::Instance->UpdateData(_gemShopConfig.GroceryLots);
}

UpgradeShopService::UpgradeShopService(GemShopConfig& config, PlayerDataStorageService& storage)
    : BaseGemShopService(config, storage, UpgradeLots(config)) {}

void UpgradeShopService::UpdateData() {
    // Passes the sections and not the flattened list, so the tab keeps the grouping.
    if (IUpgradesTab::Instance) IUpgradesTab::Instance->UpdateData(_gemShopConfig.UpgradeSections);
}

void UpgradeShopService::UpdateStockTiers() {
    // Assigned even when nothing is owned, so a tier left in the config by an earlier save goes
    // back to 0.
    for (MarketLot* lot : GetMarketLots()) lot->Tier = lot->OwnedCount();
}

}  // namespace game
