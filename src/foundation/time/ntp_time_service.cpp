/*
 * Supplies a corrected current time by pairing one server reply with the device and monotonic
 * clocks read on its arrival, then adding the device time elapsed since. `CurrentNtpTime` checks
 * the device clock against the monotonic one and starts another sync when they part. `NowOrDevice`
 * falls back to the device's clock when there is no correction, and stamps the save through the
 * storage's prepare event. A time faked from the console takes precedence over any sync.
 */
#include "foundation/time/ntp_time_service.h"

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/time/sntp.h"
#include "platform/time_socket.h"
#include "ports/login_screen.h"

namespace game {

using engine::Clock;
using engine::DateTime;
using engine::Log;

namespace {

constexpr std::chrono::milliseconds StepTimeout{2000};
constexpr double LargestClockJumpSeconds = 10;
/// A corrected time up to this year is a faked one, and is not stamped on the save.
constexpr int LastImplausibleYear = 2024;

/// Reads "dd.MM.yyyy HH:mm" as the device's wall time.
std::optional<DateTime> ParseDate(const std::string& text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d %2d:%2d", &day, &month, &year, &hour, &minute) != 5) return {};
    const DateTime wallTime = DateTime::FromCivil(year, month, day, hour, minute);
    // Formatting the result back catches what the scan lets through: "1.5.2023 9:05" yields five
    // numbers but formats as "01.05.2023 09:05", so it is refused, as is trailing text.
    if (wallTime.ToString("dd.MM.yyyy HH:mm") != text) return {};
    return wallTime - Clock::UtcOffset(wallTime);
}

}  // namespace

NtpTimeService::NtpTimeService(platform::TimeSocket& socket, std::string host, int port)
    : _socket(socket), _host(std::move(host)), _port(port) {}

std::optional<DateTime> NtpTimeService::CurrentNtpTime() {
    const DateTime now = Clock::UtcNow();
    if (_fakeOffset) return now + *_fakeOffset;
    if (!_sync) return {};

    const engine::TimeSpan elapsed = Clock::Monotonic() - _sync->monotonic;
    // If 60 s pass on the monotonic clock while the device's clock moves by 3660 s, the difference
    // of 3600 s counts as a jump. Up to 10 s either way is accepted as drift.
    if (std::abs((now - _sync->deviceTime - elapsed).TotalSeconds()) > LargestClockJumpSeconds) {
        Log::Warning("System time change detected! Forcing NTP re-sync.");
        // Takes the jump out, so that the time runs on unmoved even if the server cannot be reached.
        _sync->deviceTime = now - elapsed;
        StartSync();
    }
    // After a jump was taken out, the bracket equals the monotonic time elapsed since the sync.
    return _sync->serverTime + (now - _sync->deviceTime);
}

DateTime NtpTimeService::NowOrDevice() {
    const auto corrected = Instance ? Instance->CurrentNtpTime() : std::nullopt;
    return corrected ? *corrected : Clock::UtcNow();
}

void NtpTimeService::SetPlayerDataStorageService(PlayerDataStorageService& storage) {
    storage.SavePrepare.Subscribe(this, [&storage] {
        const DateTime now = NowOrDevice();
        storage.Model().Meta.lastUpdated = (now.Year() > LastImplausibleYear ? now : Clock::UtcNow()).ToBinary();
    });
}

void NtpTimeService::InitAsync() {
    StartSync();
    if (engine::Console::Instance) AddConsoleCommands();
}

void NtpTimeService::StartSync() {
    // A sync under way is left to finish, so repeated calls do not pile up requests.
    if (!_syncing.IsRunning()) _syncing = StartRoutine(CheckNtpTime());
}

engine::Routine NtpTimeService::CheckNtpTime() {
    if (!_host.empty()) {
        const auto serverTime = co_await FetchNtpTime();
        if (serverTime) {
            // The clocks are read after the wait, so that they belong to the moment the reply came
            // in, not to the request.
            _sync = Sync{*serverTime, Clock::UtcNow(), Clock::Monotonic()};
        } else {
            // No fault of the game's, which plays on: one warning says all.
            Log::Warning(fmt::format("NTP sync failed. {} ({})",
                                     _sync ? "Using last known offset." : "Using the device's clock.", _failure));
        }
    }
    // Reached after success, after failure and with an empty host alike, so the login screen is
    // told in each case.
    if (ILoginScreen::Instance) ILoginScreen::Instance->NtpReady();
}

engine::Task<std::optional<DateTime>> NtpTimeService::FetchNtpTime() {
    engine::Completion<platform::Result<platform::Datagram>> answer;
    // `answer` lives in the coroutine's frame, so it is still there when the reply arrives after
    // the suspension.
    _socket.Exchange(_host, _port, sntp::Request(), StepTimeout, answer);
    const auto reply = co_await answer.Result();
    const auto time = reply ? sntp::TransmitTime(*reply) : std::nullopt;
    if (!time) _failure = reply ? "The reply holds no valid time" : reply.Error().message;
    co_return time;
}

void NtpTimeService::AddConsoleCommands() {
    engine::Console& console = *engine::Console::Instance;
    console.AddCommand(this, "time set", "Fakes NTP Time", {"-d", "Date dd.mm.yyyy", "-t", "Time HH:mm"},
                       [this](const engine::Console::Arguments& words) {
                           // The options may come in either order: "-t 14:30 -d 15.05.2023" has
                           // the date in `words[3]` and the time in `words[1]`, and both orders
                           // give "15.05.2023 14:30".
                           SetFakeTime(words[0] == "-t" ? words[3] + " " + words[1] : words[1] + " " + words[3]);
                       });
    console.AddCommand(this, "time reset", "Resets NTP Time", {}, [this](const auto&) { _fakeOffset.reset(); });
}

void NtpTimeService::SetFakeTime(const std::string& text) {
    engine::Console& console = *engine::Console::Instance;
    if (text.find_first_not_of(' ') == std::string::npos) return console.Warn("Invalid date");
    console.Print("Setting Date: " + text);
    const auto time = ParseDate(text);
    if (!time) return console.Warn("Wrong format. Expected: 'dd.MM.yyyy HH:mm' (ex: '15.05.2023 14:30').");
    // Kept as an offset so that the faked time runs on: set to 14:30 at 10:00, it reads 14:31 a
    // minute later.
    _fakeOffset = *time - Clock::UtcNow();
}

}  // namespace game
