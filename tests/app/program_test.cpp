#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "app/still_parts.h"
#include "app/virtual_screen.h"
#include "engine/core/clock.h"
#include "foundation/fixtures.h"
#include "foundation/game_service.h"
#include "ports/backend_account.h"
#include "support/process.h"

namespace game {

namespace {

using namespace std::chrono_literals;

/// Repeats a move until the goal is reached. Its patience is for a machine that is busy with other things.
bool RepeatUntil(const std::function<bool()>& reached, const std::function<void()>& move) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        move();
        std::this_thread::sleep_for(200ms);
    }
    return true;
}

bool HasGraphicsCard() {
    std::error_code none;
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", none)) {
        if (device.path().filename().native().starts_with("renderD")) return true;
    }
    return false;
}

/// The real program in a real window.
class FirstLaunch : public testing::Test {
protected:
    FirstLaunch() {
        // Nothing answers there, which must not hold up the start.
        folder.Write("settings.json", R"({"timeServer": "127.0.0.1", "timeServerPort": 9})");
    }

    playtest::Options Now() const {
        playtest::Options options = InFolder(folder);
        options.now = engine::DateTime::FromUnixSeconds(std::time(nullptr) - 10);
        return options;
    }
    /// Empty while there is no save.
    std::string File() const { return engine::ReadFile(folder.Path() + "/data.sav").value_or(""); }
    support::Process Launch(const std::vector<std::string>& settings = {"SDL_AUDIODRIVER=dummy"}) const {
        std::vector<std::string> words{"env", screen.Setting(), "SDL_VIDEODRIVER=x11"};
        words.insert(words.end(), settings.begin(), settings.end());
        words.insert(words.end(), {engine::BesidePrograms("bin/hearthward"), "--data-dir", folder.Path()});
        return support::Process(words);
    }

    /// Pictures of the title screen a moment apart, once it shows and holds still, drawn through the renderer that SDL
    /// is told to use, or as the game chooses when the name is empty; and what the game said meanwhile.
    struct Title {
        std::vector<engine::Bitmap> pictures;
        std::vector<std::string> output;

        /// The game's report of which canvas drew.
        std::string Drawing() const {
            const auto report =
                std::ranges::find_if(output, [](const auto& line) { return line.starts_with("Drawing"); });
            return report == output.end() ? "" : *report;
        }
    };
    Title TitleScreen(const std::string& renderer, int count) const {
        std::vector<std::string> settings{"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=" + renderer};
        // Under the sanitizers, the OpenGL driver leaks a little at exit from a library that it has unloaded by then,
        // which no suppression can name. The game's own leaks are looked for in its other runs.
        if (renderer == "opengl") settings.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        support::Process program = Launch(settings);
        // What the bare screen shows is black. Black boxes fill less than half of it.
        const auto shows = [&] {
            return std::ranges::count(screen.Picture().pixels, 0u) <
                   VirtualScreen::Width * VirtualScreen::Height * 2 / 3;
        };
        EXPECT_TRUE(RepeatUntil(shows, [] {})) << renderer;
        // The screen may still be changing from what came first. A screen that never settles is compared as it is.
        engine::Bitmap last = screen.Picture();
        for (int i = 0; i < 60; ++i) {
            std::this_thread::sleep_for(300ms);
            engine::Bitmap next = screen.Picture();
            const bool settled = StillParts({last, next}).Share() > 0.8;
            last = std::move(next);
            if (settled) break;
        }
        std::vector<engine::Bitmap> pictures{std::move(last)};
        while (std::ssize(pictures) < count) {
            std::this_thread::sleep_for(300ms);
            pictures.push_back(screen.Picture());
        }
        EXPECT_EQ(program.End(SIGTERM), 0) << renderer;
        return {std::move(pictures), Output(program)};
    }

    /// All that an ended program wrote.
    static std::vector<std::string> Output(const support::Process& program) {
        std::vector<std::string> lines;
        for (std::string line; !(line = program.ReadLine()).empty();) lines.push_back(std::move(line));
        return lines;
    }

    /// How many pixels of a shade lie in a part of the screen.
    static int Count(const engine::Bitmap& picture, std::uint32_t shade, engine::Rect part) {
        int count = 0;
        for (int y = static_cast<int>(part.y); y < static_cast<int>(part.y + part.height); ++y) {
            for (int x = static_cast<int>(part.x); x < static_cast<int>(part.x + part.width); ++x) {
                count += picture.At(x, y) == shade;
            }
        }
        return count;
    }

    /// Where the guiding hand is. It is known by the shade on its glove, from Art/Icons/Hand; what covers it dims it.
    static std::optional<std::pair<int, int>> Hand(const engine::Bitmap& picture) {
        int x = 0, y = 0, count = 0;
        for (int row = 0; row < picture.height; ++row) {
            for (int column = 0; column < picture.width; ++column) {
                if (picture.At(column, row) != 0xc5b9c7) continue;
                x += column;
                y += row;
                ++count;
            }
        }
        return count > 100 ? std::optional(std::pair(x / count, y / count)) : std::nullopt;
    }
    /// Where the guiding hand points into the world.
    std::optional<int> HandColumn() const {
        const auto hand = Hand(screen.Picture());
        if (!hand || hand->second < VirtualScreen::Height / 3 || hand->second > VirtualScreen::Height * 3 / 4) {
            return std::nullopt;
        }
        return hand->first;
    }

    /// One move of a newcomer who does what the screen asks, as soon as it asks: the hand's and the words' pace is
    /// the game's, but nobody waits before doing what they say.
    void FollowTheGuidance() const {
        const engine::Bitmap picture = screen.Picture();
        // The rewards are shown under a title in the gold of the theme.
        if (Count(picture, 0xffd75e, {440, 200, 400, 80}) > 1000) return screen.Click(640, 495);  // Tap to continue.
        const auto onTheBar = [](const std::optional<std::pair<int, int>>& hand) {
            return hand && hand->second > VirtualScreen::Height * 3 / 4;
        };
        if (const auto hand = Hand(picture); onTheBar(hand)) {
            // Over the bottom bar it points down at a button, such as Fight. Tapped again before a busy game has drawn
            // the hand's next place, the fighting would stop.
            screen.Click(hand->first, VirtualScreen::Height - 40);
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (onTheBar(Hand(screen.Picture())) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(100ms);
            }
            return;
        }
        if (const auto hand = Hand(picture)) {
            // Over the world it points at a fox or a portal below it; over the quest, at the quest.
            const auto [x, y] = *hand;
            if (y < VirtualScreen::Height / 3) return screen.Click(x, y);
            screen.Click(x, 530);
            // The hero walks there before the hand moves on.
            return std::this_thread::sleep_for(600ms);
        }
        // The hint above the Fight button, in cream, asks for auto-fight.
        const auto asksToFight = [](const engine::Bitmap& shown) {
            return Count(shown, 0xf6ead2, {180, 590, 235, 38}) > 1500;
        };
        if (!asksToFight(picture)) return;
        screen.Click(296, 680);
        // It goes once the fighting has begun. Tapped again before a busy game has drawn that, the fighting would stop.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (asksToFight(screen.Picture()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(100ms);
        }
    }

    support::TemporaryFolder folder;
    VirtualScreen screen;
};

/// The same on a save that has reached town.
class Program : public FirstLaunch {
protected:
    Program() {
        playtest::Driver game(Now());
        game.Start();
        game.GoTo("1.0");
        game.Quit();
    }

    /// Clicks to start until arriving in town writes the save.
    void ClickIntoTown() const {
        const std::string before = File();
        ASSERT_TRUE(RepeatUntil([&] { return File() != before; }, [&] { screen.Click(320, 100); }));
    }
};

TEST_F(FirstLaunch, TheOpeningIsPlayedByMouseWithoutSoundAndClosingKeepsTheSave) {
    support::Process program = Launch({"SDL_AUDIODRIVER=none"});
    ASSERT_TRUE(RepeatUntil([&] { return HandColumn().has_value(); }, [&] { screen.Click(640, 560); }));  // New Game
    ASSERT_TRUE(RepeatUntil([&] { return !File().empty(); }, [&] { FollowTheGuidance(); }));
    const std::string onArrival = File();
    screen.Close();
    EXPECT_EQ(program.End(), 0);
    EXPECT_TRUE(File() != onArrival);

    playtest::Driver game(Now());
    game.Start();
    EXPECT_TRUE(Storage().CurrentHero().Progress.HasVisited("1.0"));
    EXPECT_GE(GameService::Instance->GetKills("Fox"), 6);
}

TEST_F(FirstLaunch, WithoutADisplayItSaysSo) {
    support::Process program = Launch({"DISPLAY="});
    EXPECT_EQ(program.ReadLine(), "Cannot open a window: there is no display");
    EXPECT_EQ(program.End(), 1);
}

TEST_F(FirstLaunch, SdlsRenderersDrawWhatTheGameDrawsItself) {
    // With no graphics card the game draws on the processor by itself, and an empty renderer name asks for none.
    const Title own = TitleScreen("", 8);
    if (HasGraphicsCard()) {
        EXPECT_THAT(own.Drawing(), testing::StartsWith("Drawing "));
    } else {
        EXPECT_EQ(own.Drawing(), "Drawing on the processor");
    }
    const StillParts still(own.pictures);
    ASSERT_GT(still.Share(), 0.75);
    // Only the rounding of translucent pixels differs, by a level or two; floating motes that the pictures above did
    // not catch add up to a percent. Black boxes behind translucent art come to a third.
    const Title software = TitleScreen("software", 1);
    EXPECT_LT(still.Distance(software.pictures.front()), 0.02);
    // It cannot blend premultiplied colours, so the game's own drawing takes its place.
    EXPECT_EQ(software.Drawing(), "Drawing on the processor");
    EXPECT_THAT(software.output, testing::Contains(testing::HasSubstr("the renderer software cannot blend")));

    const Title opengl = TitleScreen("opengl", 1);
    EXPECT_LT(still.Distance(opengl.pictures.front()), 0.02);
    // Xvfb draws OpenGL through Mesa, which ./test installs: falling back to the processor here is a fault.
    EXPECT_EQ(opengl.Drawing(), "Drawing through the renderer opengl") << testing::PrintToString(opengl.output);
}

TEST_F(Program, TheGameFillsItsWindowWhateverTheSize) {
    support::Process program = Launch();
    ASSERT_NO_FATAL_FAILURE(ClickIntoTown());
    for (const auto& [width, height] : {std::pair(641, 700), std::pair(1279, 361), std::pair(1280, 720)}) {
        screen.Resize(width, height);
        // The bare screen is black, and so is what a window has not drawn.
        const auto isFilled = [&, width = width, height = height] {
            const engine::Bitmap picture = screen.Picture();
            const auto drawn = std::ranges::count_if(picture.pixels, std::identity());
            return drawn > width * height * 99 / 100 && drawn <= width * height;
        };
        ASSERT_TRUE(RepeatUntil(isFilled, [] {})) << width;
    }
    screen.Close();
    EXPECT_EQ(program.End(), 0);
}

TEST_F(Program, ASignalSavesToTheFileAndTheCloud) {
    for (const int signal : {SIGINT, SIGTERM}) {
        support::Process program = Launch();
        ASSERT_NO_FATAL_FAILURE(ClickIntoTown());
        const std::string onArrival = File();
        EXPECT_EQ(program.End(signal), 0);
        const std::string onExit = File();
        EXPECT_TRUE(onExit != onArrival);

        playtest::Driver game(Now());
        game.Until("the login", [] { return IBackendAccount::Instance->HasPlayFabAuth(); });
        game.Wait(1);
        EXPECT_EQ(PlayerDataModel::FromJson(IBackendAccount::Instance->CloudCopy().value())->Meta.lastUpdated,
                  SavedIn(folder.Path())->Meta.lastUpdated);
    }
}

// A signal is one more way to quit: while the game cannot save, it asks first, and a second one quits.
TEST_F(Program, ASignalWhileTheGameCannotSaveAsksFirst) {
    support::Process program = Launch();
    ASSERT_NO_FATAL_FAILURE(ClickIntoTown());
    const std::string onArrival = File();
    const std::string temporary = folder.Path() + "/data.sav.tmp";
    mkdir(temporary.c_str(), 0700);
    program.Signal(SIGTERM);
    // The save on the way out fails and says so; a game that quit regardless would end soon after.
    for (std::string line; (line = program.ReadLine()).find("data.sav.tmp") == std::string::npos;) {
        ASSERT_FALSE(line.empty()) << "the game ended without a word of the save that failed";
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(program.Runs());
    EXPECT_EQ(program.End(SIGTERM), 0);
    EXPECT_EQ(File(), onArrival);
}

TEST_F(Program, ASecondGameIsRefusedUntilTheFirstIsKilled) {
    support::Process first = Launch();
    ASSERT_NO_FATAL_FAILURE(ClickIntoTown());
    support::Process second = Launch();
    // Before it meets the folder in use, the game says which canvas draws.
    EXPECT_THAT(second.ReadLine(), testing::StartsWith("Drawing "));
    EXPECT_THAT(second.ReadLine(), testing::HasSubstr("is already open"));
    std::optional<unsigned long> box;
    ASSERT_TRUE(RepeatUntil([&] { return (box = screen.FindWindow("Hearthward cannot start")).has_value(); }, [] {}));
    screen.Close(*box);
    EXPECT_EQ(second.End(), 1);

    first.End(SIGKILL);
    playtest::Driver game(Now());
    game.Start();
    game.UntilScene("1.0");
}

TEST(PlaytestProgram, WritesItsSavesAtTheRealTimeUnlessToldOtherwise) {
    const auto now = [] { return engine::DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr))); };
    for (const bool toldOtherwise : {false, true}) {
        SCOPED_TRACE(toldOtherwise);
        support::TemporaryFolder folder;
        std::vector<std::string> words{engine::BesidePrograms("bin/playtest"), "--data-dir", folder.Path(), "-"};
        if (toldOtherwise) words.insert(words.begin() + 1, {"--now", "2026-03-01T12:00:00Z"});
        const engine::DateTime before = now();
        support::Process playtest(words, "start\ngoto 1.0\n");
        EXPECT_EQ(playtest.End(), 0);
        const engine::DateTime after = now();

        // Opened in the game a day later, the hero's time away starts when the script ended.
        playtest::Options options = InFolder(folder);
        options.now = after + engine::TimeSpan::FromDays(1);
        playtest::Driver game(options);
        game.Start();
        const engine::DateTime written =
            engine::DateTime::FromBinary(Storage().CurrentHero().OfflineProgress.lastUpdated);
        if (toldOtherwise) {
            EXPECT_LT(written, engine::DateTime::FromCivil(2026, 3, 2, 0));
        } else {
            EXPECT_GE(written, before - engine::TimeSpan::FromSeconds(1));
            EXPECT_LE(written, after + engine::TimeSpan::FromMinutes(5));
        }
    }
}

}  // namespace

}  // namespace game
