#include <chrono>
#include <thread>

#include "app/virtual_screen.h"
#include "engine/core/files.h"
#include "foundation/fixtures.h"
#include "support/own_mounts.h"
#include "support/process.h"
#include "support/wait.h"

namespace game {

namespace {

using namespace std::chrono_literals;

constexpr char BoxTitle[] = "Hearthward cannot start";

/// The real program started from a desktop, with no terminal to read: what it cannot start for must show in a window.
class StartProblem : public testing::Test {
protected:
    /// In a view of the machine of its own, in which the commands, such as mounts, run first.
    support::Process Launch(const std::string& before = {}) const {
        const std::string program =
            fmt::format("{} SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 exec {} --data-dir {}", screen.Setting(),
                        engine::BesidePrograms("bin/hearthward"), folder.Path());
        return support::Process(support::InOwnMounts({"sh", "-c", before + program}));
    }

    void SetUp() override {
        if (const std::string problem = support::OwnMountsProblem(); !problem.empty()) GTEST_FAIL() << problem;
    }

    /// Waits for the box, keeps its picture, and closes it as the player would. What the program said meanwhile.
    std::string Acknowledge(support::Process& program, const std::string& shot) const {
        std::string said = program.ReadLine();
        // Before it meets what stops it, the game says which canvas draws, and logs what it met on the way.
        for (int lines = 0; lines < 10 && (said.starts_with("Drawing ") || said.starts_with("error: ")); ++lines) {
            said = program.ReadLine();
        }
        std::optional<unsigned long> box;
        support::WaitUntil([&] { return (box = screen.FindWindow(BoxTitle)).has_value(); }, 2min, 100ms);
        EXPECT_TRUE(box) << said;
        if (!box) return said;
        std::this_thread::sleep_for(300ms);
        if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) {
            engine::Bitmap picture = screen.Picture();
            for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;  // The screen's pixels are opaque.
            picture.SavePng(fmt::format("{}/{}.png", shots, shot));
        }
        // A box that is still open holds the program up; its window still being there says so too.
        EXPECT_TRUE(screen.FindWindow(BoxTitle));
        screen.Close(*box);
        return said;
    }

    support::TemporaryFolder folder;
    VirtualScreen screen;
};

// A second copy of the game says that the first is open, and how to go on.
TEST_F(StartProblem, AFolderInUseIsToldInAWindow) {
    const engine::FolderLock otherGame(folder.Path());
    support::Process program = Launch();
    const std::string said = Acknowledge(program, "start_problem_in_use");
    EXPECT_THAT(said, testing::HasSubstr("The game is already open with the data folder " + folder.Path() + "."));
    EXPECT_THAT(said, testing::HasSubstr("Go on playing in the window that is open"));
    EXPECT_TRUE(said.ends_with('.')) << said;
    EXPECT_EQ(program.End(), 1);
}

// A disk too full for the game's first files is told in the words that play uses for it.
TEST_F(StartProblem, AFullDiskIsToldInTheWordsOfPlay) {
    const std::string data = folder.Path();
    support::Process program = Launch(fmt::format(
        "mount -t tmpfs -o size=64k tmpfs {0} && (head -c 1M /dev/zero > {0}/filler 2>/dev/null; true) && ", data));
    const std::string said = Acknowledge(program, "start_problem_disk_full");
    EXPECT_THAT(said, testing::StartsWith("The disk is full. Free some space on the disk that holds " + data));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("No space left")));
    EXPECT_EQ(program.End(), 1);
}

// A folder that cannot be written stops the start wherever that shows first: the server's database, or a save that
// cannot be read and so cannot be moved aside. Both are told as what they are.
TEST_F(StartProblem, AReadOnlyFolderIsToldInAWindowAsSuch) {
    const std::string data = folder.Path();
    const std::string readOnly = fmt::format("mount --bind {0} {0} && mount -o remount,bind,ro {0} && ", data);
    const std::string expected = fmt::format("The data folder {} is read-only.", data);
    {
        support::Process program = Launch(readOnly);
        EXPECT_THAT(Acknowledge(program, "start_problem_read_only"), testing::HasSubstr(expected));
        EXPECT_EQ(program.End(), 1);
    }
    // The server's own folder stays writable, so the game gets as far as the save.
    support::TemporaryFolder serverFolder;
    folder.Write("data.sav", "not a save");
    support::Process program = Launch(
        fmt::format("mkdir -p {0}/server && {1}mount --bind {2} {0}/server && ", data, readOnly, serverFolder.Path()));
    EXPECT_THAT(Acknowledge(program, "start_problem_unreadable_save"), testing::HasSubstr(expected));
    EXPECT_EQ(program.End(), 1);
    EXPECT_EQ(engine::ReadFile(data + "/data.sav"), "not a save");
}

// Where nothing can be shown, as under the drivers that run without a screen, the line on standard error has to do, and
// the program must not wait for a click on a box that nobody sees.
TEST(StartProblemWithoutAScreen, EndsAtOnce) {
    const support::TemporaryFolder folder;
    const engine::FolderLock otherGame(folder.Path());
    for (const char* driver : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        SCOPED_TRACE(driver);
        support::Process program({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", driver, "SDL_AUDIODRIVER=dummy",
                                  engine::BesidePrograms("bin/hearthward"), "--data-dir", folder.Path()});
        std::string said;
        for (int lines = 0; lines < 10 && said.find("is already open") == std::string::npos; ++lines) {
            said = program.ReadLine();
        }
        EXPECT_THAT(said, testing::HasSubstr("is already open"));
        // Only a program that waits for the click runs on; a busy machine may take its time over the rest.
        ASSERT_TRUE(support::WaitUntil([&] { return !program.Runs(); }, 2min, 10ms));
        EXPECT_EQ(program.End(), 1);
    }
}

}  // namespace

}  // namespace game
