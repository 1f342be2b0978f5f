/*
 * Runs whole games in forked processes on one data folder, kills them or limits the size of their
 * files, and checks that no completed save is lost. Each game writes a rising number into its own
 * save data and reports it in shared memory once the save is written. The next game compares the
 * number it loads with that report, so a loss shows one game later. Each child is awaited before
 * the next is forked, so two never use the folder at once.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/clock.h"
#include "foundation/fixtures.h"
#include "soak/stages.h"

namespace soak {
namespace {

using namespace game;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int KillsPerRound = 20;
constexpr int FullDisksPerRound = 5;

/// What the games tell the test, in memory that outlives them. Each save carries the next number.
struct Ledger {
    // The loaded number may be higher but not lower: after a report of 7, loading 8 means the kill
    // fell between write and report, while 6 is a loss.
    std::atomic<int> lastCompleted = 0;
    std::atomic<std::int64_t> clock = playtest::Options().now.ticks;
    std::atomic<bool> isSaving = false, lostASave = false;
};

/// Games in processes of their own, one after another on the same data folder.
class Interruption : public testing::Test {
protected:
    Interruption() {
        const int status = Await(Fork([this] {
            Dice dice(1);
            playtest::Driver game(InFolder(folder));
            StartAt(Stage::Late, game, dice);
            game.Quit();
            ledger->clock += engine::TimeSpan::FromHours(1).ticks;
        }));
        EXPECT_EQ(status, 0);
    }
    ~Interruption() override { munmap(ledger, sizeof(Ledger)); }

    // Only the parent returns from here. The child leaves by _exit, which skips destructors and
    // exit handlers, so its copy of the fixture cannot clean up what the parent still uses.
    static pid_t Fork(const std::function<void()>& play) {
        if (const pid_t child = fork()) return child;
        try {
            play();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
        _exit(0);
    }

    // The raw status is 0 only for a normal exit with code 0; a death by signal gives another
    // value.
    static int Await(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    /// Continues the game, checks what it loaded, and saves in every frame.
    void PlayAndSave(
        int saves, const std::function<void()>& onceLoaded = [] {}) {
        playtest::Options options = InFolder(folder);
        options.now = engine::DateTime{ledger->clock}.AddSeconds(1);
        playtest::Driver game(options);
        int saving = ledger->lastCompleted;
        engine::Object listener;
        // IsFirst is checked too, because a game begun anew could carry a number that passes while
        // nothing has been reported yet.
        Storage().Loaded.Subscribe(&listener, [&] {
            saving = Number();
            if (saving < ledger->lastCompleted || Storage().IsFirst()) ledger->lostASave = true;
        });
        Storage().SavePrepare.Subscribe(&listener, [&] {
            Number() = ++saving;
            ledger->clock = engine::Clock::UtcNow().ticks;
        });
        Storage().SaveWritten.Subscribe(&listener, [&] { ledger->lastCompleted = saving; });
        // A kill or a full disk may leave the cloud's copy behind the device's.
        game.Start(playtest::SaveChoice::LocalIfAsked);
        // Runs after loading, so that a limit set here strikes the saves and not the start.
        onceLoaded();
        ledger->isSaving = true;
        for (int save = 0; save < saves; ++save) {
            Storage().Save(true, save % 2 == 0);
            game.Step();
        }
        game.Quit();
    }

    // A game only judges what the one before it left, so the last one in a loop needs this
    // successor.
    void ExpectToContinue() {
        EXPECT_EQ(Await(Fork([this] { PlayAndSave(1); })), 0);
        EXPECT_FALSE(ledger->lostASave);
    }

    support::TemporaryFolder folder;
    // Mapped before the constructor's first fork, since parent and children share only what was
    // mapped as shared by then.
    Ledger* ledger =
        new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;

private:
    /// A field that the game carries along and never changes.
    static int& Number() { return Storage().Model().InfinityTower.currentLevel; }
};

TEST_F(Interruption, AKillAtAnyMomentLosesNoCompletedSave) {
    Clock::duration launchTime = 1s;
    for (const int seed : Seeds()) {
        Dice dice(seed);
        for (int kills = 0; kills < KillsPerRound; ++kills) {
            // Cleared before the fork, or the wait below would end at once on the previous game's
            // flag.
            ledger->isSaving = false;
            const auto launched = Clock::now();
            const pid_t game = Fork([this] { PlayAndSave(100'000); });
            // One kill in three falls within the launch, at a random part of the last measured
            // time: 2 s and a roll of 250 give 500 ms. The others wait for saving to begin and
            // strike within the next 100 ms.
            if (dice.OneIn(3)) {
                std::this_thread::sleep_for(launchTime * dice.Below(1000) / 1000);
            } else {
                while (!ledger->isSaving && Clock::now() - launched < 120s) std::this_thread::sleep_for(1ms);
                launchTime = Clock::now() - launched;
                std::this_thread::sleep_for(dice.Below(100'000) * 1us);
            }
            kill(game, SIGKILL);
            // A game that ended by itself was not signalled, and one that never began saving makes
            // launchTime reach 120 s; both fail here.
            ASSERT_TRUE(WIFSIGNALED(Await(game)) && launchTime < 120s) << "The game did not start, with seed " << seed;
            ASSERT_FALSE(ledger->lostASave) << "with seed " << seed;
        }
    }
    ExpectToContinue();
}

TEST_F(Interruption, AFullDiskLosesNoCompletedSaveAndStopsNoGame) {
    const std::size_t saveSize = engine::ReadFile(folder.Path() + "/data.sav").value().size();
    for (const int seed : Seeds()) {
        Dice dice(seed);
        for (int disks = 0; disks < FullDisksPerRound; ++disks) {
            // No file may reach beyond this, the server's database and the logs included.
            const rlim_t room = dice.Below(2 * saveSize);
            const auto fillDisk = [room] {
                engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
                // By default this signal ends the process. Ignored, it lets the write fail with an
                // error that the game has to survive.
                std::signal(SIGXFSZ, SIG_IGN);
                // Soft and hard limit are equal and end with the child, so the next game loads
                // without them.
                const rlimit limit{room, room};
                setrlimit(RLIMIT_FSIZE, &limit);
            };
            ASSERT_EQ(Await(Fork([&] { PlayAndSave(10, fillDisk); })), 0) << "with seed " << seed;
        }
    }
    ExpectToContinue();
}

}  // namespace
}  // namespace soak
