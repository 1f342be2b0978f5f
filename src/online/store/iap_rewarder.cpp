/*
 * Turns a store lot into one grant: a gem sale may raise its rewards first, then the enhancements
 * are tested before anything is added. The rewards display and the gem report follow only once
 * `Trader::Add` has accepted the whole grant.
 */
#include "online/store/iap_rewarder.h"

#include "economy/trading/trader.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "hero/enhancements/enhancement_config.h"
#include "online/store/gem_sale.h"
#include "ui/framework/rewards_ui.h"

namespace game {

bool IAPRewarder::Reward(const IAPLot& lot) const {
    // Compared by address, so the caller must pass the catalogue's own lot; a copy would miss the
    // sale.
    const bool onSale = std::ranges::count(_gemSaleConfig.affectedLots, &lot) > 0;
    const std::vector<MarketLot> rewards = onSale ? GemSale::GetRewardsForLot(lot, _gemSaleConfig) : lot.rewards;
    int gems = 0;
    for (const MarketLot& reward : rewards) {
        // Only an enhancement can be refused. Finding out part-way would grant the rest again on every delivery.
        if (dynamic_cast<EnhancementConfig*>(reward.acquiarable) && !Trader::CanAdd(reward.Goods())) return false;
        if (GemSale::IsGem(reward.acquiarable)) gems += engine::ToInt(reward.amount);
    }
    const Grant grant = ToGrant(rewards);
    if (!Trader::Add(grant, true)) return false;
    if (RewardsUI::Instance) RewardsUI::Instance->Show(grant);
    // Sent with 0 as well when the lot holds no gems.
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::GemsAdded, static_cast<float>(gems))
                             .AddParameter(ParameterNames::IAPProductID, lot.productId));
    return true;
}

}  // namespace game
