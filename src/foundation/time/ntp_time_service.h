#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace platform {
class TimeSocket;
}

namespace game {

class PlayerDataStorageService;

/// The time in UTC as a network time server tells it, so that a device clock set wrong does not count.
class NtpTimeService : public engine::Service, public engine::Published<NtpTimeService> {
public:
    /// With an empty host it never syncs.
    NtpTimeService(platform::TimeSocket& socket, std::string host, int port);

    /// Empty until a sync has succeeded.
    std::optional<engine::DateTime> CurrentNtpTime();
    /// The corrected time where it is known, else the device's.
    static engine::DateTime NowOrDevice();

    /// Stamps every save of that service from now on.
    void SetPlayerDataStorageService(PlayerDataStorageService& storage);
    /// Starts the first sync without waiting for it.
    void InitAsync();

private:
    struct Sync {
        engine::DateTime serverTime, deviceTime;
        engine::TimeSpan monotonic;
    };

    void StartSync();
    engine::Routine CheckNtpTime();
    /// Empty, with the reason in `_failure`, when the server gave no time.
    engine::Task<std::optional<engine::DateTime>> FetchNtpTime();
    void AddConsoleCommands();
    void SetFakeTime(const std::string& text);

    platform::TimeSocket& _socket;
    std::string _host;
    int _port;
    std::optional<Sync> _sync;
    /// From the device's time to the one that the console has set.
    std::optional<engine::TimeSpan> _fakeOffset;
    engine::RoutineHandle _syncing;
    /// Why the last request gave no time.
    std::string _failure;
};

}  // namespace game
