#pragma once

#include <string>
#include <vector>

#include "engine/core/published.h"

namespace platform {
struct Product;
}

namespace game {

class GemSaleConfig;
class IAPConfig;
class IAPLot;

/// The gem shop, as the real-money store fills it and keeps it current.
class IGemShop : public engine::Published<IGemShop> {
public:
    virtual ~IGemShop() = default;

    /// Opens the window on the pane with that key.
    virtual void ShowPane(const std::string& pane = "grocery-store") = 0;

    /// Once, when the store's prices have arrived.
    virtual void SetItems(const std::vector<platform::Product>& products, const IAPConfig& catalogue,
                          const GemSaleConfig& sale) = 0;
    virtual void PurchasedBundles(const std::vector<std::string>& productIds) = 0;
    virtual void SetBundleShown(const std::vector<IAPLot*>& lots, bool shown) = 0;
    virtual void SetTimerForBundle(const IAPLot& lot, const std::string& text) = 0;
    virtual void UpdateDailyGemCard() = 0;
    virtual bool IsBundleShown(const std::string& productId) const = 0;
};

}  // namespace game
