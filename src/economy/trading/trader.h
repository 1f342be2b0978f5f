#pragma once

#include "economy/trading/tradable_base.h"

namespace game {

/// The one path by which anything is paid or granted. `Spend` and `Add` stop at the first refusal and roll nothing
/// back, so ask `CanSpend` and `CanAdd` first.
class Trader {
public:
    static bool CanSpend(const Price& price);
    static bool CanSpend(ISpendable* spendable, float amount);
    static bool Spend(const Price& price);
    static bool Spend(ISpendable* spendable, float amount);

    static bool CanAdd(const Grant& grant);
    /// `sendEvent` reports each entry to analytics.
    static bool Add(const Grant& grant, bool sendEvent);
    static bool Add(const std::vector<TradableObject>& rewards, bool sendEvent);

    /// A whole purchase: checks both sides, pays, and grants with the analytics event. False when nothing was bought.
    static bool TryBuy(const Price& price, const Grant& goods);
    static bool CheckPrerequisites(const MarketLotScriptableObject& lot);
};

}  // namespace game
