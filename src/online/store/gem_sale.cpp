/*
 * Works out what a gem sale adds to a pack's rewards and words the bonus for display. The bonus
 * label takes its gems from `GetRewardsForLot`, the same call that raises a lot's rewards, so both
 * follow one rounding rule. That function checks the clock once for the whole lot, while
 * `GetIncreasedRewards` raises a reward without asking whether the sale still runs.
 */
#include "online/store/gem_sale.h"

#include "economy/currencies/currency.h"
#include "engine/core/number_format.h"
#include "foundation/enums.h"
#include "foundation/time/ntp_time_service.h"

namespace game {

void GemSaleConfig::Describe(engine::Fields& fields) {
    fields("affectedLots", affectedLots);
    fields("utcExpiration", utcExpiration);
    fields("gemGain", gemGain);
    fields("roundGems", roundGems);
    fields("roundDown", roundDown);
    fields("roundTo", roundTo);
}

namespace GemSale {
namespace {

constexpr std::pair<std::string_view, int> BaseAmounts[] = {
    {"gems_pack_a", 60}, {"gems_pack_b", 300}, {"gems_pack_c", 900}, {"gems_pack_d", 1800}};

// The moment of expiry itself still counts as running.
bool IsRunning(const GemSaleConfig& sale) {
    return NtpTimeService::NowOrDevice() <= sale.utcExpiration.ToDateTime();
}

}  // namespace

// Null is no gem, as `dynamic_cast` passes a null pointer through.
bool IsGem(const TradableBase* tradable) {
    const auto* currency = dynamic_cast<const Currency*>(tradable);
    return currency && currency->currencyName == CurrencyType::Gem;
}

std::optional<int> TryGetBaseAmount(std::string_view productId) {
    for (const auto& [id, gems] : BaseAmounts) {
        if (id == productId) return gems;
    }
    return std::nullopt;
}

std::vector<MarketLot> GetRewardsForLot(const IAPLot& item, const GemSaleConfig& sale) {
    std::vector<MarketLot> rewards = item.rewards;
    if (!IsRunning(sale)) return rewards;
    for (MarketLot& reward : rewards) reward = GetIncreasedRewards(reward, sale);
    return rewards;
}

// With the defaults, 60 gems become 78, which is 7.8 steps of 10 and rounds up to 80; `roundDown`
// would give 70. A `roundTo` below 2 rounds to whole gems instead, which also keeps zero out of
// the division.
MarketLot GetIncreasedRewards(const MarketLot& reward, const GemSaleConfig& sale) {
    if (!IsGem(reward.acquiarable)) return reward;
    const float raised = reward.amount * sale.gemGain;
    if (!sale.roundGems || sale.roundTo < 2) return {reward.acquiarable, std::nearbyint(raised)};
    const auto step = static_cast<float>(sale.roundTo);
    return {reward.acquiarable, (sale.roundDown ? std::floor(raised / step) : std::ceil(raised / step)) * step};
}

std::optional<std::string> GetBonusTextFor(const IAPLot& pack, const GemSaleConfig& sale) {
    const std::vector<MarketLot> rewards = GetRewardsForLot(pack, sale);
    const auto gems = std::ranges::find_if(rewards, IsGem, &MarketLot::acquiarable);
    if (gems == rewards.end()) throw std::logic_error("The gem pack " + pack.productId + " holds no gems");
    // The bonus is measured against the fixed table, not against the lot: 80 gems over a base of
    // 60 give "Bonus +20". A product outside the table counts as having no bonus.
    const auto base = TryGetBaseAmount(pack.productId);
    const int bonus = base ? engine::ToInt(gems->amount) - *base : 0;
    if (bonus <= 0) return std::nullopt;
    return fmt::format("Bonus +{}", bonus);
}

std::optional<Notice> GetBonusTextFor(const GemSaleConfig& sale) {
    if (!IsRunning(sale)) return std::nullopt;
    const std::string date = sale.utcExpiration.ToDateTime().ToString("MMM d");
    return Notice{
        fmt::format("+{} Extra Gems to All Gem Packs until {}", engine::format::Percent(sale.gemGain - 1, 0), date),
        "Until " + date};
}

}  // namespace GemSale
}  // namespace game
