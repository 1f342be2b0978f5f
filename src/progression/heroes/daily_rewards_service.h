#pragma once

#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class DailyRewardsConfig;
struct MarketLot;
class PlayerDataStorageService;

/// The rewards of a new account's first days: one for each game day on which the player claims it.
class DailyRewardsService : public engine::Service, public engine::Published<DailyRewardsService> {
public:
    DailyRewardsService(PlayerDataStorageService& storage, const DailyRewardsConfig& config);

    /// The first day's comes first.
    const std::vector<MarketLot>& Rewards() const;
    /// The days that are left.
    int DurationDays() const;
    bool ClaimedToday() const;
    void Claim();

private:
    void FlagsUpdate() const;

    PlayerDataStorageService& _storage;
    const DailyRewardsConfig& _config;
};

}  // namespace game
