/*
 * Hands out the login rewards, driven by two saved values: the days left and whether today's
 * reward was claimed. Each load, new day and claim ends in `FlagsUpdate`, which copies both into
 * the notification flags.
 */
#include "progression/heroes/daily_rewards_service.h"

#include "economy/trading/trader.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/time/daily_reset_service.h"
#include "progression/heroes/daily_rewards_config.h"
#include "progression/heroes/notification_flags_model.h"

namespace game {

DailyRewardsService::DailyRewardsService(PlayerDataStorageService& storage, const DailyRewardsConfig& config)
    : _storage(storage), _config(config) {
    storage.Loaded.Subscribe(this, &DailyRewardsService::FlagsUpdate);
    DailyResetService::DaysPassed.Subscribe(this, [this] {
        // Only the claim is reset. The days left go down in `Claim` alone, so a day without a
        // claim loses no reward.
        _storage.Model().Flags.rewards7claimed = false;
        FlagsUpdate();
    });
}

const std::vector<MarketLot>& DailyRewardsService::Rewards() const {
    return _config.rewards;
}

int DailyRewardsService::DurationDays() const {
    return _storage.Model().Flags.rewards7duration.value_or(0);
}

bool DailyRewardsService::ClaimedToday() const {
    return _storage.Model().Flags.rewards7claimed;
}

void DailyRewardsService::Claim() {
    const int daysLeft = DurationDays();
    if (ClaimedToday() || daysLeft < 1 || daysLeft > std::ssize(Rewards())) return;
    // The index counts from the end: with seven lots, 7 days left gives index 0 and 1 day left
    // gives index 6. The check above keeps it in range.
    Trader::Add(Rewards()[Rewards().size() - daysLeft].Goods(), true);
    FlagsModel& flags = _storage.Model().Flags;
    flags.rewards7duration = daysLeft - 1;
    flags.rewards7claimed = true;
    FlagsUpdate();
    SavingService::Instance->SaveGame();
}

void DailyRewardsService::FlagsUpdate() const {
    NotificationFlagsModel::Instance->FirstWeekCliamedFlag.SetValue(ClaimedToday());
    NotificationFlagsModel::Instance->HaveRewardsFlag.SetValue(DurationDays() > 0);
}

}  // namespace game
