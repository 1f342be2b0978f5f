#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "economy/currencies/currency_service.h"
#include "engine/scene/runtime.h"
#include "foundation/fixtures.h"
#include "foundation/save/save_problem.h"
#include "foundation/time/ntp_time_service.h"
#include "platform/hosted/udp_time_socket.h"
#include "support/own_mounts.h"

namespace game {

namespace {

float Gems() {
    return CurrencyService::Instance->Get(CurrencyService::Instance->GetByEnum(CurrencyType::Gem));
}

float SavedGems(const std::string& folder) {
    const auto saved = SavedIn(folder);
    for (const auto& currency : saved->Currency.Currencies) {
        if (currency->name == CurrencyType::Gem) return currency->current;
    }
    return 0;
}

/// A small disk of its own, seen by this process only, so that it can be filled and made read-only.
class SmallDisk {
public:
    static constexpr std::size_t Size = 2 * 1024 * 1024;

    SmallDisk() : _problem(support::EnterOwnMounts()) {
        if (_problem.empty() && mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=2m,mode=0700") != 0) {
            _problem = std::string("Cannot mount a small disk: ") + std::strerror(errno);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_problem.empty()) umount2(folder.Path().c_str(), MNT_DETACH);
    }

    /// Why there is no small disk, in one line; empty when there is one.
    const std::string& Problem() const { return _problem; }
    std::string Filler() const { return folder.Path() + "/filler"; }

    /// Leaves about this much room.
    void Fill(std::size_t room) const {
        struct statvfs disk {};
        statvfs(folder.Path().c_str(), &disk);
        const std::size_t free = disk.f_bavail * disk.f_frsize;
        engine::WriteFileSafely(Filler(), std::string(free > room ? free - room : 0, 'x'));
    }
    void Empty() const { std::filesystem::remove(Filler()); }
    /// A read-only view over the folder: the game's open files stay as they are, but nothing new can be written.
    bool SetReadOnly(bool readOnly) const {
        const char* path = folder.Path().c_str();
        if (!readOnly) return umount2(path, 0) == 0;
        return mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

    support::TemporaryFolder folder;

private:
    std::string _problem;
};

/// A limit on the size of any file this process writes, as when a disk has less room than one save.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST(WriteFailure, EachCauseHasItsWords) {
    const struct {
        int code;
        const char* path;
        const char* words;
    } cases[] = {
        {ENOSPC, "/d/data.sav.tmp", "the disk is full"},
        {EFBIG, "/d/data.sav.tmp", "the disk is full"},
        {EDQUOT, "/d/data.sav.tmp", "the disk is full"},
        {EROFS, "/d/data.sav.tmp", "the data folder is read-only"},
        {EACCES, "/d/data.sav", "the data folder is read-only"},
        {EISDIR, "/d/data.sav.tmp", "data.sav.tmp is a folder"},
        {EIO, "/d/data.sav.tmp", "the save file cannot be written"},
    };
    for (const auto& [code, path, words] : cases) {
        EXPECT_EQ(WriteProblemOf(engine::FileError("Cannot write", path, code)), words) << code;
    }
}

// On a disk that fills during play, the HUD says why nothing is saved, quitting asks first, and the first save once
// there is room holds all that was earned meanwhile.
TEST(WriteFailure, AFullDiskIsShownAndTheProgressIsSavedOnceThereIsRoom) {
    const support::CapturedLog log;
    SmallDisk disk;
    if (!disk.Problem().empty()) GTEST_FAIL() << disk.Problem();
    std::optional<playtest::Driver> game(InFolder(disk.folder));
    game->Start();
    game->GoTo("1.0");
    EXPECT_TRUE(Storage().WriteProblem().empty());

    // Less room than the save takes, as in a played game's save of some 100 KB with 40 KB to spare.
    disk.Fill(engine::ReadFile(disk.folder.Path() + "/data.sav")->size() / 3);
    CurrencyService::Instance->Add(CurrencyType::Gem, 25);
    // A save that grows, which the game's own server has no room for either.
    Storage().Model().Events.sentEvents.push_back(std::string(64 * 1024, 'x'));
    const float earned = Gems();
    game->Wait(65);
    EXPECT_EQ(game->TextOf("not-saved-reason"), "Not saved: the disk is full");
    // The game's own server is on the same disk, whose being full the HUD says once, and not as a matter of being
    // online.
    game->Until("the cloud write", [] { return !Storage().CloudWrites().IsOnline(); });
    EXPECT_EQ(Storage().CloudWrites().Problem()->cause, "the disk is full");
    game->Step(2);
    EXPECT_FALSE(game->IsShown("no-cloud-saves"));
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/hud_not_saved.png");
    EXPECT_LT(SavedGems(disk.folder.Path()), earned);

    // The player stays, and then insists.
    engine::Runtime::Instance->RequestQuit();
    game->Step(5);
    ASSERT_TRUE(game->IsShown("UnsavedQuit/Popup"));
    EXPECT_THAT(game->TextOf("UnsavedQuit/DynamicContent"), testing::HasSubstr("the disk is full"));
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/quit_unsaved.png");
    game->Tap("UnsavedQuit/ButtonClose");
    game->Wait(2);
    EXPECT_FALSE(engine::Runtime::Instance->HasQuit());
    EXPECT_FALSE(game->IsShown("UnsavedQuit/Popup"));

    disk.Empty();
    game->Wait(11);
    EXPECT_FALSE(game->IsShown("not-saved"));
    EXPECT_EQ(SavedGems(disk.folder.Path()), earned);
    // The cloud's copy, which the same disk held back, is written with it, and no warning outlives the cause.
    game->Until("the cloud write", [] { return !Storage().Saving(); });
    game->Step(2);
    EXPECT_TRUE(Storage().CloudWrites().IsOnline());
    EXPECT_FALSE(game->IsShown("no-cloud-saves"));
    game->Quit();

    game.emplace(InFolder(disk.folder));
    game->Start();
    EXPECT_EQ(Gems(), earned);
    game.reset();  // Its server's workers, which write to the log too, end with it.
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("data.sav.tmp")));
}

// A read-only folder, a folder in the way of the file and a limit on its size each stop the saves until they are
// gone, with the same outcome.
TEST(WriteFailure, EveryCauseIsShownUntilItIsGoneAndTheNextSaveHoldsAll) {
    const support::CapturedLog log;
    SmallDisk disk;
    if (!disk.Problem().empty()) GTEST_FAIL() << disk.Problem();
    playtest::Driver game(InFolder(disk.folder));
    game.Start();
    game.GoTo("1.0");
    const std::string temporary = disk.folder.Path() + "/data.sav.tmp";
    std::optional<FileSizeLimit> limit;
    const struct {
        const char* words;
        std::function<void()> cause, cure;
    } cases[] = {
        {"Not saved: the data folder is read-only", [&] { ASSERT_TRUE(disk.SetReadOnly(true)); },
         [&] { ASSERT_TRUE(disk.SetReadOnly(false)); }},
        {"Not saved: data.sav.tmp is a folder", [&] { mkdir(temporary.c_str(), 0700); },
         [&] { rmdir(temporary.c_str()); }},
        {"Not saved: the disk is full", [&] { limit.emplace(4096); }, [&] { limit.reset(); }},
    };
    for (const auto& [words, cause, cure] : cases) {
        SCOPED_TRACE(words);
        cause();
        CurrencyService::Instance->Add(CurrencyType::Gem, 5);
        const float earned = Gems();
        Storage().Save(true);
        game.Step(2);
        EXPECT_EQ(game.TextOf("not-saved-reason"), words);
        EXPECT_LT(SavedGems(disk.folder.Path()), earned);
        // It keeps trying, and keeps saying so.
        game.Wait(12);
        EXPECT_EQ(game.TextOf("not-saved-reason"), words);
        cure();
        game.Wait(11);
        EXPECT_FALSE(game.IsShown("not-saved"));
        EXPECT_EQ(SavedGems(disk.folder.Path()), earned);
    }
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("data.sav.tmp")));
}

// The player who was asked may quit all the same, by the button or by asking again, as a second close of the window or
// a second signal does. Nothing is then lost that the last save kept.
TEST(WriteFailure, QuittingWhileSavesFailAsksOnceAndThenQuits) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "by the button" : "by asking again");
        support::TemporaryFolder folder;
        const support::CapturedLog log;
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.GoTo("1.0");
        const float saved = SavedGems(folder.Path());
        const std::string temporary = folder.Path() + "/data.sav.tmp";
        mkdir(temporary.c_str(), 0700);
        CurrencyService::Instance->Add(CurrencyType::Gem, 5);
        Storage().Save(true);

        engine::Runtime& runtime = *engine::Runtime::Instance;
        runtime.RequestQuit();
        game.Wait(2);
        ASSERT_TRUE(game.IsShown("UnsavedQuit/Popup"));
        EXPECT_FALSE(runtime.HasQuit());
        byButton ? game.Tap("UnsavedQuit/Button") : runtime.RequestQuit();
        game.Until(
            "the game to quit", [&] { return runtime.HasQuit(); }, 5);
        EXPECT_EQ(SavedGems(folder.Path()), saved);
        rmdir(temporary.c_str());
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("data.sav.tmp")));
    }
}

// The very first save, made on arriving in town, is told and tried again like any other.
TEST(WriteFailure, AFirstSaveInTownThatFailsIsShownAndTriedAgain) {
    const support::CapturedLog log;
    support::TemporaryFolder folder;
    playtest::Driver game(InFolder(folder));
    game.Start();
    const std::string temporary = folder.Path() + "/data.sav.tmp";
    mkdir(temporary.c_str(), 0700);
    game.GoTo("1.0");
    game.Step(2);
    EXPECT_EQ(game.TextOf("not-saved-reason"), "Not saved: data.sav.tmp is a folder");
    EXPECT_FALSE(engine::FileExists(folder.Path() + "/data.sav"));
    rmdir(temporary.c_str());
    game.Wait(11);
    EXPECT_FALSE(game.IsShown("not-saved"));
    EXPECT_TRUE(engine::FileExists(folder.Path() + "/data.sav"));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("data.sav.tmp")));
}

// A save failed a moment ago, and the next try is still to come; by now the file can be written again, so quitting
// asks nothing and keeps what was played.
TEST(QuitAfterFailure, WhatCanBeSavedByNowIsSavedWithoutAsking) {
    support::TemporaryFolder folder;
    const support::CapturedLog log;
    playtest::Driver game(InFolder(folder));
    game.Start();
    game.GoTo("1.0");
    const float saved = SavedGems(folder.Path());
    const std::string temporary = folder.Path() + "/data.sav.tmp";
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    CurrencyService::Instance->Add(CurrencyType::Gem, 5);
    Storage().Save(true);
    ASSERT_FALSE(Storage().WriteProblem().empty());
    rmdir(temporary.c_str());

    engine::Runtime& runtime = *engine::Runtime::Instance;
    runtime.RequestQuit();
    game.Until(
        "the game to quit", [&] { return runtime.HasQuit(); }, 2);
    EXPECT_FALSE(game.IsShown("UnsavedQuit/Popup"));
    EXPECT_EQ(SavedGems(folder.Path()), saved + 5);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("data.sav.tmp")));
}

// Saves that went well until the last one, made as the game quits, still ask: that one holds the latest progress.
TEST(WriteFailure, ALastSaveThatFailsAsTheGameQuitsAsksToo) {
    const support::CapturedLog log;
    support::TemporaryFolder folder;
    playtest::Driver game(InFolder(folder));
    game.Start();
    game.GoTo("1.0");
    const std::string temporary = folder.Path() + "/data.sav.tmp";
    mkdir(temporary.c_str(), 0700);
    CurrencyService::Instance->Add(CurrencyType::Gem, 5);
    const float earned = Gems();
    ASSERT_TRUE(Storage().WriteProblem().empty());

    engine::Runtime& runtime = *engine::Runtime::Instance;
    runtime.RequestQuit();
    game.Wait(2);
    ASSERT_TRUE(game.IsShown("UnsavedQuit/Popup"));
    EXPECT_FALSE(runtime.HasQuit());
    game.Tap("UnsavedQuit/ButtonClose");
    rmdir(temporary.c_str());
    game.Wait(11);
    EXPECT_FALSE(runtime.HasQuit());
    EXPECT_EQ(SavedGems(folder.Path()), earned);
    game.Quit();
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("data.sav.tmp")));
}

// No time server is no fault of the game, which plays on: one warning says so, and why.
TEST(TimeServerFailure, IsOneWarningWithItsReason) {
    support::Sandbox sandbox;
    support::CapturedLog log;
    platform::UdpTimeSocket socket;
    NtpTimeService clock(socket, "127.0.0.1", 9);
    clock.InitAsync();
    // The attempt runs on a thread of its own, whose pace a busy machine sets; the deadline only ends a hang.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !log.Contains("NTP") && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sandbox.Step(1);
    }
    sandbox.Step(3);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    ASSERT_EQ(
        std::ranges::count_if(log.lines, [](const std::string& line) { return line.find("NTP") != std::string::npos; }),
        1);
    EXPECT_THAT(log.lines,
                testing::Contains(testing::MatchesRegex("NTP sync failed\\. Using the device's clock\\. \\(.+\\)")));
}

}  // namespace

}  // namespace game
