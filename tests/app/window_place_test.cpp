#include <chrono>
#include <thread>

#include "app/virtual_screen.h"
#include "engine/core/files.h"
#include "foundation/fixtures.h"
#include "support/process.h"

namespace game {

namespace {

using namespace std::chrono_literals;

// The window keeps its proportions and lies wholly on the display, in the middle, so that no corner button is cut off.
TEST(WindowPlace, TheWindowFitsTheDisplayAtTheGamesProportions) {
    const struct {
        int width, height;
        engine::Rect place;
    } displays[] = {
        {1024, 768, {0, 96, 1024, 576}},
        {800, 600, {0, 75, 800, 450}},
        {1920, 1080, {320, 180, 1280, 720}},
    };
    for (const auto& [width, height, place] : displays) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const support::TemporaryFolder folder;
        // Nothing answers there, which must not hold up the start.
        folder.Write("settings.json", R"({"timeServer": "127.0.0.1", "timeServerPort": 9})");
        const VirtualScreen screen(width, height);
        support::Process program({"env", screen.Setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                  engine::BesidePrograms("bin/hearthward"), "--data-dir", folder.Path()});
        std::optional<unsigned long> window;
        for (int tries = 0; tries < 200 && !(window = screen.FindWindow("^Hearthward$")); ++tries) {
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(window);
        const engine::Rect shown = screen.PlaceOf(*window);
        EXPECT_EQ(shown.x, place.x);
        EXPECT_EQ(shown.y, place.y);
        EXPECT_EQ(shown.width, place.width);
        EXPECT_EQ(shown.height, place.height);
        if (const char* shots = std::getenv("HEARTHWARD_SHOTS"); shots && width == 1024) {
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
