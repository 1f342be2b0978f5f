/*
 * Keeps a discount fraction in the save that grows by an account stat at each daily signal. Shop
 * reads it for its prices and resets it after a purchase.
 */
#include "economy/shops/purchasing_service.h"

#include "economy/stats/stats_collection_services.h"
#include "engine/core/maths.h"
#include "engine/core/signal_bus.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"

namespace game {

namespace {
// Shop multiplies prices by one minus the rate, so this cap keeps that factor at 0.01 or more.
constexpr float MaxDiscount = 0.99f;
}

PurchasingService::PurchasingService(AccountStatsCollectionService& accountStats, PlayerDataStorageService& storage)
    : _accountStats(accountStats), _storage(storage) {
    engine::SignalBus::Instance->Subscribe<DayLeftSignal>(this, &PurchasingService::HandleOnDailyReset);
}

float PurchasingService::DiscountRate() const {
    return _storage.Model().Purchases.RiVavorHunterDiscount;
}

void PurchasingService::ResetDiscount() {
    _storage.Model().Purchases.RiVavorHunterDiscount = 0;
}

void PurchasingService::HandleOnDailyReset() {
    const float grown = DiscountRate() + _accountStats.GetValue(AccountStat::RiVavorDiscountPerDay);
    // A rate of 0.95 that grows by 0.1 would be 1.05, and is held at 0.99.
    _storage.Model().Purchases.RiVavorHunterDiscount = engine::Clamp(grown, 0.f, MaxDiscount);
}

}  // namespace game
