/*
 * Reads single rewards, whose amount stays 1 unless content gives another, and gathers a list of
 * them into one Grant.
 */
#include "economy/trading/tradable_base.h"

#include "engine/core/fields.h"

namespace game {

void TradableObject::Describe(engine::Fields& fields) {
    fields.Required("tradable", tradable);
    fields("amount", amount);
}

Grant ToGrant(const std::vector<TradableObject>& rewards) {
    Grant grant;
    for (const TradableObject& reward : rewards) grant.Add(reward.tradable, reward.amount);
    return grant;
}

}  // namespace game
