/*
 * Checks the daily reset, the parsing of SNTP replies and the network clock while the tests set
 * the device clock by hand. The reset and console tests run a whole game: they change the saved
 * model or the clock, let some frames pass and read back what the services left. The parser gets
 * its bytes directly, with no socket. The synchronising test talks over UDP to a time server
 * process, so it has to wait in real time.
 */
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/clock.h"
#include "foundation/fixtures.h"
#include "foundation/time/daily_reset_service.h"
#include "foundation/time/ntp_time_service.h"
#include "foundation/time/sntp.h"
#include "platform/hosted/udp_time_socket.h"
#include "support/process.h"

namespace game {

namespace {

using engine::DateTime;

// The cast is unchecked, so the installed clock must already be a ManualClock. The tests create
// their Driver or Sandbox before calling this.
engine::ManualClock& DeviceClock() {
    return static_cast<engine::ManualClock&>(*engine::Clock::Instance);
}

DateTime January(int day, int hour) {
    return DateTime::FromCivil(2027, 1, day, hour);
}

TEST(DailyReset, CountsTheMorningsPassed) {
    playtest::Driver game;
    game.Start();
    // The reset falls at 07:00 and that hour itself counts. With the 5th pending, 07:00 on the 6th
    // has passed two resets and leaves the 7th pending; 06:00 on the 9th has passed four. With
    // nothing pending, nothing is announced and just the next reset is stored.
    const struct {
        std::optional<int> pendingDay;
        int day, hour, days, nextDay;
    } cases[] = {{5, 5, 6, 0, 5}, {5, 5, 7, 1, 6},  {5, 6, 5, 1, 6},  {5, 6, 7, 2, 7},
                 {5, 9, 6, 4, 9}, {{}, 1, 5, 0, 1}, {{}, 1, 12, 0, 2}};
    for (const auto& [pendingDay, day, hour, days, nextDay] : cases) {
        SCOPED_TRACE(fmt::format("day {} at {}", day, hour));
        engine::Object listener;
        int announced = 0;
        // Adds up the amounts, so one announcement of four days and four of one day give the same
        // result.
        DailyResetService::DaysPassed.Subscribe(&listener, [&](int passed) { announced += passed; });
        // A reference into the live model, so the check after the steps reads what the service
        // stored there.
        auto& pending = Storage().Model().Meta.lastReset;
        pending = pendingDay ? std::optional(January(*pendingDay, 7).ToBinary()) : std::nullopt;
        DeviceClock().utc = January(day, hour);
        game.Step(3);
        EXPECT_EQ(announced, days);
        EXPECT_EQ(pending, January(nextDay, 7).ToBinary());
    }
}

TEST(Sntp, BelievesOnlyAWholeAnswerOfAServerThatKnowsTheTime) {
    // Eight more bytes follow at offset 40, which makes a whole reply 48 bytes long; the 47 tried
    // below are one too few.
    std::vector<std::uint8_t> reply(40);
    reply[0] = 0x1C;
    reply[1] = 2;
    reply.insert(reply.end(), {0xE9, 0x3C, 0x7F, 0x00, 0x80, 0, 0, 0});
    EXPECT_EQ(sntp::TransmitTime(reply), DateTime::FromCivil(2024, 1, 1).AddSeconds(0.5));

    EXPECT_FALSE(sntp::TransmitTime(std::span(reply).first(47)));
    // Each round spoils one byte of a fresh copy, so a refusal can be due to that byte alone.
    for (const auto& [at, byte] : {std::pair(0, 0x1B), std::pair(1, 0), std::pair(1, 16)}) {
        auto faulty = reply;
        faulty[at] = byte;
        EXPECT_FALSE(sntp::TransmitTime(faulty)) << at;
    }
    // Changes the reply itself and therefore comes last: the header is still good, but the time is
    // all zeros.
    std::fill(reply.begin() + 40, reply.end(), 0);
    EXPECT_FALSE(sntp::TransmitTime(reply));
}

TEST(NetworkClock, TakesTheServersTimeAndIgnoresTheDevices) {
    support::Sandbox sandbox;
    support::CapturedLog log;
    // Far from the real date, so a clock that fell back on the device would miss the check by
    // decades.
    DeviceClock().utc = DateTime::FromCivil(2001, 1, 1);
    platform::UdpTimeSocket socket;
    // Gives 20000 to 29999, for example 22345 for process 12345, so that tests running side by
    // side rarely share a port.
    const int port = 20000 + getpid() % 10000;
    // A real time server on loopback. With -x it leaves the system clock alone. It stays who started it: the root of
    // the namespace that a small-disk test leaves this process in may not change its groups.
    support::Process server({"/usr/sbin/chronyd", "-4xUd", "-u", "root", fmt::format("port {}", port),
                             "bindaddress 127.0.0.1", "allow 127.0.0.1", "local stratum 8", "cmdport 0",
                             "bindcmdaddress /", "pidfile " + sandbox.data.Path() + "/pid"});
    NtpTimeService clock(socket, "127.0.0.1", port);
    EXPECT_FALSE(clock.CurrentNtpTime());
    // A machine busy with other tests may take a while to start it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The sleep gives the server real time to start, and each round asks again because an earlier
    // request may have gone out before anyone listened.
    while (!clock.CurrentNtpTime() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        clock.InitAsync();
        sandbox.Step(3);
    }
    // Must stop the test here, since error() calls value(), which throws on an empty optional.
    ASSERT_TRUE(clock.CurrentNtpTime()) << "The time server on loopback gave no time within 30 s";
    const auto error = [&] { return clock.CurrentNtpTime().value().ToUnixSeconds() - std::time(nullptr); };
    EXPECT_NEAR(error(), 0, 3);

    // The server goes first, so the synchronisation after the clock jump has to fail. Clearing the
    // log ensures that the messages found below come from the jump.
    server.End(SIGTERM);
    log.lines.clear();
    DeviceClock().utc = DeviceClock().utc.AddDays(30);
    // Checked before any frame runs as well as after: the jump must not show even before it is
    // noticed.
    EXPECT_NEAR(error(), 0, 3);
    sandbox.Step(3);
    EXPECT_TRUE(log.Contains("System time change detected!"));
    EXPECT_TRUE(log.Contains("NTP sync failed. Using last known offset."));
    EXPECT_NEAR(error(), 0, 3);
}

TEST(NetworkClock, TheConsoleFakesATimeThatRunsOnButIsNeverStampedWhenImplausible) {
    playtest::Driver game;
    game.Start();
    game.GoTo("1.0");
    // The console takes local time: 14:30 at two hours ahead is 12:30 UTC, and ten seconds later
    // 12:30:10.
    DeviceClock().utcOffset = engine::TimeSpan::FromHours(2);
    {
        const support::CapturedLog log;
        EXPECT_THROW(game.Console("time set -d 31.02.2023 -t 14:30"), playtest::Failure);
        EXPECT_TRUE(log.Contains("Wrong format"));
    }
    game.Console("time set -d 15.05.2023 -t 14:30");
    game.Wait(10);
    EXPECT_NEAR((NtpTimeService::NowOrDevice() - DateTime::FromCivil(2023, 5, 15, 12, 30)).TotalSeconds(), 10, 0.5);
    Storage().Save(true);
    // The save carries the device's time, although the faked 2023 is still in force.
    EXPECT_EQ(Storage().Model().Meta.lastUpdated, engine::Clock::UtcNow().ToBinary());
    game.Console("time reset");
    EXPECT_FALSE(NtpTimeService::Instance->CurrentNtpTime());
}

}  // namespace

}  // namespace game
