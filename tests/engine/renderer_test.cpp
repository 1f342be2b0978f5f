#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/render/canvas.h"
#include "support/sandbox.h"

namespace engine {
namespace {

constexpr std::uint32_t White = 0xffffffff;

/// SDL's software renderer on a picture in memory: it fills and blends as we do, but cannot blend premultiplied
/// colours, so it stands for any renderer that refuses a texture's blend mode.
class SoftwareRenderer : public testing::Test {
protected:
    SoftwareRenderer()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareRenderer() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

TEST_F(SoftwareRenderer, IsToldApartAndATextureItRefusesIsLeftOutWithOneWarning) {
    ASSERT_TRUE(renderer) << SDL_GetError();
    EXPECT_THAT(Canvas::Shortcoming(renderer), testing::HasSubstr("cannot blend premultiplied colours"));

    support::CapturedLog log;
    Canvas canvas(renderer);
    canvas.Fill({0, 0, 3, 1}, Color{1, 1, 1, 1});
    Bitmap stripe(3, 1);
    stripe.pixels = {0xffff0000, 0, 0x800000ff};
    const Texture texture(std::move(stripe));
    for (int frame = 0; frame < 3; ++frame) canvas.Draw(texture, Affine{}, {.flash = {0, 1, 0, 0.5f}});
    // Drawn without its blend mode it would cover what lies under its clear and translucent pixels.
    EXPECT_THAT(canvas.ReadPixels().pixels, testing::Each(White));
    EXPECT_EQ(std::ranges::count_if(
                  log.lines, [](const std::string& line) { return line.find("how it blends") != std::string::npos; }),
              1);

    // Fills blend as they should, to within the rounding of half.
    canvas.Fill({1, 0, 1, 1}, Color{1, 0, 0, 0.5f});
    EXPECT_THAT(canvas.ReadPixels().pixels,
                testing::ElementsAre(White, testing::AnyOf(0xffff7f7fu, 0xffff8080u), White));
}

}  // namespace
}  // namespace engine
