#include "economy/trading/market_lot.h"

#include <algorithm>
#include <set>

#include "economy/currencies/currency.h"
#include "economy/stats/stats_manager.h"
#include "economy/trading/unlock_trigger_base.h"
#include "foundation/config/growth_rate.h"
#include "foundation/enums.h"

namespace game {

namespace {

void DescribeCosts(engine::Fields& f, std::vector<Cost>& costs) {
    f("cost", costs);
    std::set<const TradableBase*> paid;
    for (const Cost& cost : costs) f.Check(paid.insert(cost.currency).second, "the cost names a tradable twice");
}

}  // namespace

void Cost::Describe(engine::Fields& f) {
    f.Required("currency", currency);
    f("price", price);
    f("growthRate", growthRate);
    if (f.IsReading()) fixedPrice = growthRate == nullptr;
    f("fixedPrice", fixedPrice);
    f.Check(fixedPrice || growthRate, "a price that is not fixed needs a growthRate");
}

std::pair<ISpendable*, float> Cost::Get(int level) const {
    return {currency, fixedPrice ? price : growthRate->GetGrowthValue(static_cast<float>(level))};
}

void MarketLot::Describe(engine::Fields& f) {
    f("tabId", tabId);
    f.Required("acquiarable", acquiarable);
    DescribeCosts(f, cost);
    f("amount", amount);
    f("trigger", trigger);
    f("prerequisites", Prerequisites);
    f("showNotificationInConsumableShop", showNotificationInConsumableShop);
    f("salePercent", salePercent);
}

Price MarketLot::GetCurrentPrice(float discount) const {
    Price price;
    for (const Cost& part : cost) {
        const auto [spendable, full] = part.Get(engine::ToInt(Tier + 1.0));
        price.Add(spendable, full * discount);
    }
    return price;
}

bool MarketLot::TrackChange(const TradableBase* changed) {
    if (changed == acquiarable) Tier = OwnedCount();
    return changed == acquiarable || std::ranges::count(cost, changed, &Cost::currency) > 0;
}

Grant ToGrant(const std::vector<MarketLot>& lots) {
    Grant grant;
    for (const MarketLot& lot : lots) grant.Add(lot.acquiarable, lot.amount);
    return grant;
}

void MarketLotListConfig::Describe(engine::Fields& f) {
    f("list", list);
}

void MarketLotScriptableObject::Describe(engine::Fields& f) {
    f("guid", guid);
    f.Required("acquiarable", acquiarable);
    DescribeCosts(f, cost);
    f("discountable", discountable);
    f("processingSeconds", ProcessingSeconds);
    f("amount", amount);
    f("uiTreeTier", UITreeTier);
    f("trigger", trigger);
    f("prerequisites", Prerequisites);
    f("blockingLots", BlockingLots);
}

Price MarketLotScriptableObject::CurrentPrice(int tier) const {
    Price price;
    for (const Cost& part : cost) {
        const auto [spendable, full] = part.Get(engine::ToInt(tier + 1.0));
        price.Add(spendable, full - GetDiscount(spendable) * full);
    }
    return price;
}

float MarketLotScriptableObject::GetDiscount(const ISpendable* spendable) const {
    const auto* currency = dynamic_cast<const Currency*>(spendable);
    const bool isAsh = currency && currency->currencyName == CurrencyType::AshT1;
    return discountable && isAsh ? StatsManager::GetValue(AccountStat::AshDiscount) : 0;
}

void RewardsPackage::Describe(engine::Fields& f) {
    f("rewards", rewards);
}

}  // namespace game
