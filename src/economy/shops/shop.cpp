/*
 * Sells the lots of a stock config and keeps an optional window in step. Start computes the
 * discount, fills the window and sets the tiers; after that Update renews the discount each frame,
 * and currency or enhancement changes reach the lots through TradableOnChange. The window may be
 * missing, and buying works without it.
 */
#include "economy/shops/shop.h"

#include <algorithm>

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/shops/purchasing_service.h"
#include "economy/stats/stats_manager.h"
#include "economy/trading/trader.h"
#include "hero/enhancements/enchancement_service.h"
#include "ports/rewards_window.h"
#include "ports/shop_window.h"

namespace game {

void Shop::Describe(engine::Fields& fields) {
    fields.Required("stockConfig", stockConfig);
    fields("spendableShown", spendableShown);
    fields("applyRiVavorDiscount", applyRiVavorDiscount);
    fields("discount", discount);
}

void Shop::Awake() {
    _shopUi = GetComponent<IShopWindow>();
}

void Shop::OnEnable() {
    CurrencyService::OnChange.Subscribe(this, &Shop::TradableOnChange);
    EnchancementService::OnChange.Subscribe(this, &Shop::TradableOnChange);
}

void Shop::Start() {
    _started = true;
    UpdateDiscount();
    SetupUIContainer();
    UpdateStockTiers();
}

void Shop::OnDisable() {
    CurrencyService::OnChange.Unsubscribe(this);
    EnchancementService::OnChange.Unsubscribe(this);
}

bool Shop::TryBuy(const MarketLot& lot) {
    // The lot has to be the very object in the stock list, as addresses are compared.
    if (std::ranges::none_of(stockConfig->list, [&](const MarketLot& stocked) { return &stocked == &lot; }))
        return false;
    if (!Trader::TryBuy(lot.GetCurrentPrice(discount), lot.Goods())) return false;

    // Spent only after the payment succeeded, so a failed purchase keeps the discount. The factor
    // is then recomputed before the window redraws, so it shows the new prices.
    if (applyRiVavorDiscount) PurchasingService::Instance->ResetDiscount();
    UpdateDiscount();
    RefreshWindow();
    if (IRewardsWindow::Instance && dynamic_cast<Item*>(lot.acquiarable)) IRewardsWindow::Instance->Show(lot.Goods());
    return true;
}

void Shop::UpdateStockTiers() {
    for (MarketLot& lot : stockConfig->list) {
        if (lot.OwnedCount() > 0) lot.Tier = lot.OwnedCount();
    }
    RefreshWindow();
}

void Shop::UpdateDiscount() {
    // Without the flag, the discount read from content stays as it is.
    if (!applyRiVavorDiscount) return;
    const float reduction = StatsManager::GetValue(AccountStat::HunterCostReduction);
    // A stat of 1.25 and a rate of 0.1 give 0.8 * 0.9 = 0.72, so a price of 100 becomes 72.
    discount = (1 / reduction) * (1 - PurchasingService::Instance->DiscountRate());
}

void Shop::SetupUIContainer() {
    if (!_shopUi) return;
    _shopUi->AddToContainer(stockConfig->list);
    _shopUi->AddToSpendableContainer(spendableShown);
}

void Shop::TradableOnChange(TradableBase* tradable) {
    // The subscriptions begin in OnEnable, so a change can arrive before Start has set up the
    // window.
    if (!_started) return;
    bool affected = std::ranges::count(spendableShown, tradable) > 0;
    // Each lot has to see the change, which the |= ensures by not short-circuiting.
    for (MarketLot& lot : stockConfig->list) affected |= lot.TrackChange(tradable);
    if (affected) RefreshWindow();
}

void Shop::RefreshWindow() {
    if (_shopUi) _shopUi->UpdateVisuals();
}

}  // namespace game
