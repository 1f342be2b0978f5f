/*
 * Runs payments and grants by sending a visitor through the entries of a Price or Grant. Each
 * entry's Accept calls the visitor back with its own kind, and the visitor turns to the service
 * that owns the goods. The checks use visitors that only ask, so TryBuy can test both sides before
 * anything changes hands.
 */
#include "economy/trading/trader.h"

#include <algorithm>

#include "economy/trading/market_lot.h"
#include "economy/trading/trading_visitors.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/config/configs.h"
#include "progression/achievements/event_manager.h"

namespace game {

namespace {

/// Stops at the first entry that is refused.
template <class Visitor, class Entries>
bool VisitAll(const Entries& entries) {
    Visitor visitor;
    // An empty price or grant passes, so a free purchase goes through.
    return std::ranges::all_of(entries, [&](const auto& entry) { return entry.first->Accept(visitor, entry.second); });
}

void ReportBought(const IAcquirable& acquirable, float amount) {
    AnalyticsEvent event(EventNames::AcquirableBought, amount);
    // The typeid of a reference to a polymorphic object gives its actual class, not IAcquirable.
    event.AddParameter(ParameterNames::AcquirableName, acquirable.GetName())
        .AddParameter(ParameterNames::AcquirableType, SimpleTypeName(typeid(acquirable)))
        .AddParameter(ParameterNames::AcquirableCount, static_cast<double>(amount));
    AnalyticsSystem::Log(std::move(event));
}

}  // namespace

bool Trader::CanSpend(const Price& price) {
    return VisitAll<CheckAffordabilityVisitor>(price);
}

bool Trader::CanSpend(ISpendable* spendable, float amount) {
    return CanSpend(Price{{spendable, amount}});
}

bool Trader::Spend(const Price& price) {
    if (!VisitAll<SpendableVisitor>(price)) return false;
    // Events go out only after the whole price is paid, so listeners do not hear of a payment that
    // was refused partway.
    for (const auto& [spendable, amount] : price) {
        if (auto* tradable = dynamic_cast<TradableBase*>(spendable))
            EventManager::TriggerTradableSpent(tradable, amount);
    }
    return true;
}

bool Trader::Spend(ISpendable* spendable, float amount) {
    return Spend(Price{{spendable, amount}});
}

bool Trader::CanAdd(const Grant& grant) {
    return VisitAll<CheckAcceptablityVisitor>(grant);
}

bool Trader::Add(const Grant& grant, bool sendEvent) {
    if (!VisitAll<AcquirableVisitor>(grant)) return false;
    if (sendEvent) {
        for (const auto& [acquirable, amount] : grant) ReportBought(*acquirable, amount);
    }
    return true;
}

bool Trader::Add(const std::vector<TradableObject>& rewards, bool sendEvent) {
    // The grant is built in full first, so a list with a duplicate throws before anything is
    // given.
    return Add(ToGrant(rewards), sendEvent);
}

bool Trader::TryBuy(const Price& price, const Grant& goods) {
    // Goods are checked before payment, so an inventory slot that the payment would empty does not
    // count as free yet.
    if (!CanSpend(price) || !CanAdd(goods)) return false;
    if (!Spend(price)) {
        engine::Log::Error("Can't spend currency that was just available");
        return false;
    }
    Add(goods, true);
    return true;
}

// TryBuy does not ask this, so whoever sells such a lot must.
bool Trader::CheckPrerequisites(const MarketLotScriptableObject& lot) {
    return CheckPrerequisitesVisitor().CanBuy(lot.Prerequisites, lot.BlockingLots);
}

}  // namespace game
