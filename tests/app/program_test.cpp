#include <csignal>
#include <thread>

#include "engine/core/clock.h"
#include "foundation/fixtures.h"
#include "ports/backend_account.h"
#include "support/process.h"

namespace game {

namespace {

/// The real program in a real window, on a save that has reached town.
class Program : public testing::Test {
protected:
    Program() {
        // Nothing answers there, which must not hold up the start.
        folder.Write("settings.json", R"({"timeServer": "127.0.0.1", "timeServerPort": 9})");
        playtest::Driver game(Now());
        game.Start();
        game.GoTo("1.0");
        game.Quit();
    }
    ~Program() override { _screen.End(SIGTERM); }

    playtest::Options Now() const {
        playtest::Options options = InFolder(folder);
        options.now = engine::DateTime::FromUnixSeconds(std::time(nullptr) - 10);
        return options;
    }
    std::string File() const { return engine::ReadFile(folder.Path() + "/data.sav").value(); }
    support::Process Launch() const {
        return support::Process({"env", _display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                 engine::BesidePrograms("bin/hearthward"), "--data-dir", folder.Path()});
    }
    /// Clicks to start until arriving in town writes the save.
    void ClickIntoTown() const {
        const std::string before = File();
        for (int clicks = 0; File() == before; ++clicks) {
            ASSERT_LT(clicks, 200);
            support::Process({"env", _display, "xdotool", "mousemove", "640", "200", "click", "1"}).End();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    support::TemporaryFolder folder;

private:
    support::Process _screen{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}};
    std::string _display = "DISPLAY=:" + _screen.ReadLine();
};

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

TEST_F(Program, ASecondGameIsRefusedUntilTheFirstIsKilled) {
    support::Process first = Launch();
    ASSERT_NO_FATAL_FAILURE(ClickIntoTown());
    support::Process second = Launch();
    EXPECT_THAT(second.ReadLine(), testing::HasSubstr("in use by another running game"));
    EXPECT_EQ(second.End(), 1);

    first.End(SIGKILL);
    playtest::Driver game(Now());
    game.Start();
    game.UntilScene("1.0");
}

}  // namespace

}  // namespace game
