/*
 * Replays production and the bonfire over the time that the account was away, measured from a
 * stamp in the save. `Tick` renews that stamp at intervals once the storage is loaded.
 */
#include "progression/offline/account_offline_progress_service.h"

#include "economy/production/production_service.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/time/ntp_time_service.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/offline/offline_progress_service.h"

namespace game {

void AccountOfflineProgressService::Gain() {
    std::int64_t& stamp = _storage.Model().ProgressProfile.lastAccountOfflineUpdated;
    const engine::DateTime now = NtpTimeService::NowOrDevice();
    const engine::TimeSpan span = now - engine::DateTime::FromBinary(stamp);
    // A zero stamp means that no time was ever recorded. A clock set back gives a negative span,
    // which also ends here.
    if (stamp == 0 || span.TotalMinutes() < 1) return;

    engine::Log::Info(fmt::format("[AccountOffline] Calculating {0:.1f} minutes...", span.TotalMinutes()));
    ProductionService::Instance->CalculateCompletedProcesses(span, false);
    BonfireService::Instance->CalculateCompletedProcess(span, false);
    // `stamp` is a reference into the model, so this moves the saved value on and keeps the same
    // span from being replayed.
    stamp = now.ToBinary();
}

void AccountOfflineProgressService::Tick() {
    // Waiting at the login screen must not use up the time away.
    if (!_storage.IsLoaded()) return;
    _timer += engine::Time::Delta();
    if (_timer < OfflineProgressService::SaveInterval) return;
    _timer = 0;
    _storage.Model().ProgressProfile.lastAccountOfflineUpdated = NtpTimeService::NowOrDevice().ToBinary();
}

}  // namespace game
