#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class AccountStatsCollectionService;
class PlayerDataStorageService;

/// The hunter discount, which grows at each daily reset until a purchase uses it up.
class PurchasingService : public engine::Service, public engine::Published<PurchasingService> {
public:
    PurchasingService(AccountStatsCollectionService& accountStats, PlayerDataStorageService& storage);

    /// A fraction, at most 0.99.
    float DiscountRate() const;
    void ResetDiscount();

private:
    void HandleOnDailyReset();

    AccountStatsCollectionService& _accountStats;
    PlayerDataStorageService& _storage;
};

}  // namespace game
