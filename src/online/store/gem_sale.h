#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/time/date_time_wrapper.h"
#include "online/store/iap_lot.h"

namespace game {

/// A time-limited raise of the gems in the real-money packs.
class GemSaleConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<IAPLot*> affectedLots;
    DateTimeWrapper utcExpiration;
    float gemGain = 1.3f;
    /// To a multiple of `roundTo`: up, unless `roundDown`.
    bool roundGems = true;
    bool roundDown = false;
    int roundTo = 10;
};

/// What a gem sale gives and says, judged anew at each call by the trusted clock.
namespace GemSale {

struct Notice {
    std::string headline;
    std::string endLabel;
};

bool IsGem(const TradableBase* tradable);

/// The gems of a pack without a sale; none for other products.
std::optional<int> TryGetBaseAmount(std::string_view productId);

/// The lot's rewards, raised while the sale runs. Whether the sale covers the lot is for the caller to ask.
std::vector<MarketLot> GetRewardsForLot(const IAPLot& item, const GemSaleConfig& sale);
MarketLot GetIncreasedRewards(const MarketLot& reward, const GemSaleConfig& sale);

/// "Bonus +20", or none.
std::optional<std::string> GetBonusTextFor(const IAPLot& pack, const GemSaleConfig& sale);
/// None once the sale has ended.
std::optional<Notice> GetBonusTextFor(const GemSaleConfig& sale);

}  // namespace GemSale
}  // namespace game
