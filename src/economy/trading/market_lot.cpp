/*
 * Reads lots and their costs from content and works out what the next tier of a lot costs. Each
 * Cost turns a level into an amount, and both kinds of lot collect these amounts into one Price. A
 * MarketLot remembers its Tier, which TrackChange refreshes, while a MarketLotScriptableObject is
 * told the tier by its caller.
 */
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

void DescribeCosts(engine::Fields& fields, std::vector<Cost>& costs) {
    fields("cost", costs);
    std::set<const TradableBase*> paid;
    // A Price is keyed by tradable, so two costs in the same one could not each have an entry.
    for (const Cost& cost : costs) fields.Check(paid.insert(cost.currency).second, "the cost names a tradable twice");
}

}  // namespace

void Cost::Describe(engine::Fields& fields) {
    fields.Required("currency", currency);
    fields("price", price);
    fields("growthRate", growthRate);
    // Must come before "fixedPrice" is read, so that content can still override it: a price of 50
    // alone is fixed, and adding a growthRate hands the amount to the curve.
    if (fields.IsReading()) fixedPrice = growthRate == nullptr;
    fields("fixedPrice", fixedPrice);
    // Get follows growthRate without a null test whenever the price is not fixed.
    fields.Check(fixedPrice || growthRate, "a price that is not fixed needs a growthRate");
}

std::pair<ISpendable*, float> Cost::Get(int level) const {
    return {currency, fixedPrice ? price : growthRate->GetGrowthValue(static_cast<float>(level))};
}

void MarketLot::Describe(engine::Fields& fields) {
    fields("tabId", tabId);
    fields.Required("acquiarable", acquiarable);
    DescribeCosts(fields, cost);
    fields("amount", amount);
    fields("trigger", trigger);
    fields("prerequisites", Prerequisites);
    fields("showNotificationInConsumableShop", showNotificationInConsumableShop);
    fields("salePercent", salePercent);
}

Price MarketLot::GetCurrentPrice(float discount) const {
    Price price;
    for (const Cost& part : cost) {
        const auto [spendable, full] = part.Get(engine::ToInt(Tier + 1.0));
        // The argument is the share that remains to be paid: 0.75 on a full price of 200 asks for
        // 150.
        price.Add(spendable, full * discount);
    }
    return price;
}

bool MarketLot::TrackChange(const TradableBase* changed) {
    // Tier is refreshed before the answer is given, so a shop that redraws on true already sees
    // the new price.
    if (changed == acquiarable) Tier = OwnedCount();
    return changed == acquiarable || std::ranges::count(cost, changed, &Cost::currency) > 0;
}

Grant ToGrant(const std::vector<MarketLot>& lots) {
    Grant grant;
    for (const MarketLot& lot : lots) grant.Add(lot.acquiarable, lot.amount);
    return grant;
}

void MarketLotListConfig::Describe(engine::Fields& fields) {
    fields("list", list);
}

void MarketLotScriptableObject::Describe(engine::Fields& fields) {
    fields("guid", guid);
    fields.Required("acquiarable", acquiarable);
    DescribeCosts(fields, cost);
    fields("discountable", discountable);
    fields("processingSeconds", ProcessingSeconds);
    fields("amount", amount);
    fields("uiTreeTier", UITreeTier);
    fields("trigger", trigger);
    fields("prerequisites", Prerequisites);
    fields("blockingLots", BlockingLots);
}

Price MarketLotScriptableObject::CurrentPrice(int tier) const {
    Price price;
    for (const Cost& part : cost) {
        const auto [spendable, full] = part.Get(engine::ToInt(tier + 1.0));
        // Here the discount is the share taken off: 0.25 on a full price of 200 leaves 150.
        price.Add(spendable, full - GetDiscount(spendable) * full);
    }
    return price;
}

float MarketLotScriptableObject::GetDiscount(const ISpendable* spendable) const {
    const auto* currency = dynamic_cast<const Currency*>(spendable);
    const bool isAsh = currency && currency->currencyName == CurrencyType::AshT1;
    // Other costs of the same lot stay at full price, as does a null spendable, because the cast
    // then yields null.
    return discountable && isAsh ? StatsManager::GetValue(AccountStat::AshDiscount) : 0;
}

void RewardsPackage::Describe(engine::Fields& fields) {
    fields("rewards", rewards);
}

}  // namespace game
