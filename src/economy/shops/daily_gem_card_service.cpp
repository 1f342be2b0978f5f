/*
 * Keeps the days left on the gem card and a claimed flag in the save. A daily reset clears the
 * flag and takes off the days passed, and the next load of a scene other than an inits scene
 * claims the rewards if days remain.
 */
#include "economy/shops/daily_gem_card_service.h"

#include "economy/shops/gem_shop_config.h"
#include "economy/trading/trader.h"
#include "engine/core/signal_bus.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "foundation/time/daily_reset_service.h"
#include "ports/rewards_window.h"

namespace game {

DailyGemCardService::DailyGemCardService(const DailyGemCardConfig& config, PlayerDataStorageService& storage)
    : _config(config), _storage(storage) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, [this](const AppLoadedSceneSignal& signal) {
        if (!signal.IsInitsScene() && RemainingDuration() > 0) Claim();
    });
    // Writes the value back to itself to normalise it: a missing or negative duration becomes 0.
    storage.Loaded.Subscribe(this, [this] { SetRemainingDuration(RemainingDuration()); });
    DailyResetService::DaysPassed.Subscribe(this, &DailyGemCardService::OnDailyReset);
}

int DailyGemCardService::RemainingDuration() const {
    return _storage.Model().Currency.dailyGemCardDuration.value_or(0);
}

void DailyGemCardService::Add(int days) {
    SetRemainingDuration(engine::ToInt(static_cast<double>(RemainingDuration()) + days));
}

void DailyGemCardService::Claim() {
    // Sets the flag and tests its old value in one step, before anything is granted. The days left
    // are not tested here but by the scene handler.
    if (std::exchange(_storage.Model().Flags.dailyGemCardClaimed, true)) return;
    const Grant rewards = ToGrant(_config.rewards);
    Trader::Add(rewards, true);
    if (IRewardsWindow::Instance) IRewardsWindow::Instance->Show(rewards);
}

void DailyGemCardService::SetRemainingDuration(int days) {
    _storage.Model().Currency.dailyGemCardDuration = std::max(days, 0);
}

void DailyGemCardService::OnDailyReset(int daysPassed) {
    _storage.Model().Flags.dailyGemCardClaimed = false;
    // Several days can pass at once. With 3 left and 5 passed the sum is -2, which
    // SetRemainingDuration raises to 0.
    if (RemainingDuration() > 0) Add(-daysPassed);
}

}  // namespace game
