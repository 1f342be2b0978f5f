#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;

/// Announces the end of the game's day, at 07:00 UTC by the device's clock, also when it fell while the game was
/// closed.
class DailyResetService : public engine::Service, public engine::Published<DailyResetService> {
public:
    /// With the number of days, after `DayLeftSignal`.
    static inline engine::Event<int> DaysPassed;

    explicit DailyResetService(PlayerDataStorageService& storage);

    void Tick() override;
    /// The largest span until the save is loaded.
    engine::TimeSpan GetTimeUntilReset() const;
    /// Announces one day without touching the pending reset.
    void SimulateDayReset();

private:
    engine::DateTime NextReset() const;
    void ResetDayCount(engine::DateTime now);

    PlayerDataStorageService& _storage;
    bool _isLoaded = false;
};

}  // namespace game
