#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class DailyGemCardConfig;
class PlayerDataStorageService;

/// Counts down the days of the daily gem card, and grants its rewards at the first scene load of each.
class DailyGemCardService : public engine::Service, public engine::Published<DailyGemCardService> {
public:
    DailyGemCardService(const DailyGemCardConfig& config, PlayerDataStorageService& storage);

    int RemainingDuration() const;
    void Add(int days);
    /// Does nothing when today's rewards have been granted.
    void Claim();

private:
    void SetRemainingDuration(int days);
    void OnDailyReset(int daysPassed);

    const DailyGemCardConfig& _config;
    PlayerDataStorageService& _storage;
};

}  // namespace game
