#pragma once

#include "economy/trading/market_lot.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class GemShopConfig;
class PlayerDataStorageService;

/// One tab of the gem shop: sells its lots at their sale price, and keeps their tiers and the tab up to date.
class BaseGemShopService : public engine::Service {
public:
    const std::vector<MarketLot*>& GetMarketLots() const { return _lots; }
    static Price SalePrice(const MarketLot& lot) { return lot.GetCurrentPrice(1 - lot.salePercent / 100); }
    bool TryBuy(const MarketLot& lot);
    /// Hands the lots to the tab, if there is one.
    virtual void UpdateData() = 0;

protected:
    BaseGemShopService(GemShopConfig& config, PlayerDataStorageService& storage, std::vector<MarketLot*> lots);

    virtual void UpdateStockTiers() {}

    GemShopConfig& _gemShopConfig;

private:
    void TradableOnChange(TradableBase* tradable);

    std::vector<MarketLot*> _lots;
};

/// The flat list of consumables.
class GroceryStoreService : public BaseGemShopService, public engine::Published<GroceryStoreService> {
public:
    GroceryStoreService(GemShopConfig& config, PlayerDataStorageService& storage);
    void UpdateData() override;
};

/// Sections of upgrades, whose prices follow the level held.
class UpgradeShopService : public BaseGemShopService, public engine::Published<UpgradeShopService> {
public:
    UpgradeShopService(GemShopConfig& config, PlayerDataStorageService& storage);
    void UpdateData() override;

private:
    void UpdateStockTiers() override;
};

}  // namespace game
