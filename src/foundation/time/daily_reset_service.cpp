/*
 * Polls the device's clock on each tick, once the save has loaded, against the pending reset kept
 * in the save. When that moment has passed, the next reset is stored and the number of days is
 * announced.
 */
#include "foundation/time/daily_reset_service.h"

#include "engine/core/clock.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"

namespace game {

using engine::DateTime;

namespace {

constexpr int ResetHour = 7;

/// The start of the game's day in which that moment lies.
DateTime DayStart(DateTime moment) {
    // Shifting back by the reset hour lets the calendar date cut the day: 06:30 on the 5th becomes
    // 23:30 on the 4th, which gives 07:00 on the 4th.
    return moment.AddHours(-ResetHour).Date().AddHours(ResetHour);
}

void Announce(int days) {
    engine::SignalBus::Instance->Fire(DayLeftSignal{days});
    DailyResetService::DaysPassed.Raise(days);
}

}  // namespace

DailyResetService::DailyResetService(PlayerDataStorageService& storage) : _storage(storage) {
    storage.Loaded.Subscribe(this, [this] { _isLoaded = true; });
}

DateTime DailyResetService::NextReset() const {
    return DateTime::FromBinary(_storage.Model().Meta.lastReset.value_or(0));
}

void DailyResetService::Tick() {
    if (!_isLoaded) return;
    const DateTime now = engine::Clock::UtcNow();
    if (now >= NextReset().Date().AddHours(ResetHour)) ResetDayCount(now);
}

void DailyResetService::ResetDayCount(DateTime now) {
    const DateTime pending = NextReset();
    // Stored before the announcement, so a subscriber that asks for the remaining time gets the
    // new reset.
    _storage.Model().Meta.lastReset = DayStart(now).AddDays(1).ToBinary();
    // With a reset pending on the 5th and now 08:00 on the 7th, this announces 7 - 5 + 1 = 3 days.
    if (pending != DateTime{}) Announce((DayStart(now).Date() - pending.Date()).Days() + 1);
}

engine::TimeSpan DailyResetService::GetTimeUntilReset() const {
    if (!_isLoaded) return engine::TimeSpan::Max();
    const DateTime now = engine::Clock::UtcNow(), pending = NextReset();
    return (pending > now ? pending : pending.AddDays(1)) - now;
}

void DailyResetService::SimulateDayReset() {
    DaysPassed.Raise(1);
    engine::SignalBus::Instance->Fire(DayLeftSignal{1});
}

}  // namespace game
