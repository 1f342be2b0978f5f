#include <chrono>
#include <thread>

#include "app/framing_desktop.h"
#include "app/virtual_screen.h"
#include "engine/core/files.h"
#include "foundation/fixtures.h"
#include "support/process.h"
#include "support/wait.h"

namespace game {

namespace {

using namespace std::chrono_literals;

// The window keeps its proportions and lies wholly on the display, in the middle, so that no corner button is cut off.
// Where the desktop frames it, the frame lies on the display too, so that the window's title and edges can be reached.
TEST(WindowPlace, TheWindowFitsTheDisplayAtTheGamesProportions) {
    constexpr Frame Unframed{}, Framed{.left = 4, .right = 6, .top = 24, .bottom = 4};
    const struct {
        int width, height;
        Frame frame;
        engine::Rect place;
    } displays[] = {
        {1024, 768, Unframed, {0, 96, 1024, 576}},     {800, 600, Unframed, {0, 75, 800, 450}},
        {1920, 1080, Unframed, {320, 180, 1280, 720}}, {1024, 768, Framed, {4, 109, 1014, 570}},
        {800, 600, Framed, {4, 88, 790, 444}},         {1920, 1080, Framed, {319, 190, 1280, 720}},
    };
    for (const auto& [width, height, frame, place] : displays) {
        SCOPED_TRACE(
            fmt::format("{}x{}, frame {} {} {} {}", width, height, frame.left, frame.right, frame.top, frame.bottom));
        const support::TemporaryFolder folder;
        // Nothing answers there, which must not hold up the start.
        folder.Write("settings.json", R"({"timeServer": "127.0.0.1", "timeServerPort": 9})");
        const VirtualScreen screen(width, height);
        std::optional<FramingDesktop> desktop;
        if (frame.top > 0) desktop.emplace(screen.Setting().substr(screen.Setting().find('=') + 1), frame);
        support::Process program({"env", screen.Setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                  engine::BesidePrograms("bin/hearthward"), "--data-dir", folder.Path()});
        std::optional<unsigned long> window;
        support::WaitUntil([&] { return (window = screen.FindWindow("^Hearthward$")).has_value(); }, 2min, 100ms);
        ASSERT_TRUE(window);
        // A frame is told a moment after the window is shown, and moves it then.
        engine::Rect shown;
        support::WaitUntil(
            [&] {
                shown = screen.PlaceOf(*window);
                return shown.x == place.x && shown.y == place.y && shown.width == place.width &&
                       shown.height == place.height;
            },
            30s, 10ms);
        EXPECT_EQ(shown.x, place.x);
        EXPECT_EQ(shown.y, place.y);
        EXPECT_EQ(shown.width, place.width);
        EXPECT_EQ(shown.height, place.height);
        if (const char* shots = std::getenv("HEARTHWARD_SHOTS"); shots && width == 1024 && frame.top == 0) {
            std::this_thread::sleep_for(3s);
            engine::Bitmap picture = screen.Picture();
            for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;
            picture.SavePng(fmt::format("{}/window_on_1024x768.png", shots));
        }
        screen.Close(*window);
        EXPECT_EQ(program.End(), 0);
    }
}

}  // namespace

}  // namespace game
