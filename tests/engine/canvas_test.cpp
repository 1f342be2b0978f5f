/*
 * Checks the pixels left by a three-pixel stripe that is moved, mirrored, turned, clipped or
 * recoloured. The canvas starts out opaque black, so the stripe's clear middle reads as Black.
 */
#include "engine/render/canvas.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr std::uint32_t Black = 0xff000000, Red = 0xffff0000, Blue = 0xff0000ff;

/// Red, clear and blue in a row.
Bitmap Stripe() {
    Bitmap bitmap(3, 1);
    bitmap.pixels = {Red, 0, Blue};
    return bitmap;
}

TEST(Canvas, PlacesMirrorsTurnsAndClips) {
    // The turned case runs the stripe downwards from row -2, so only its third pixel, Blue, lands
    // in row 0, at column 1.
    const struct {
        Affine placement;
        Rect clip;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {{.origin = {1, 0}}, {0, 0, 4, 1}, {Black, Red, Black, Blue}},
        {{.origin = {-2, 0}}, {0, 0, 4, 1}, {Blue, Black, Black, Black}},
        {{.xAxis = {-1, 0}, .origin = {3, 0}}, {0, 0, 4, 1}, {Blue, Black, Red, Black}},
        {{.xAxis = {-1, 0}, .origin = {3, 0}}, {1, 0, 3, 1}, {Black, Black, Red, Black}},
        {{{0, 1}, {-1, 0}, {2, -2}}, {0, 0, 4, 1}, {Black, Blue, Black, Black}},
    };
    for (const auto& [placement, clip, expected] : cases) {
        Canvas canvas(4, 1);
        canvas.PushClip(clip);
        canvas.Draw(Texture(Stripe()), placement);
        EXPECT_EQ(canvas.ReadPixels().pixels, expected);
    }
}

TEST(Canvas, TintsAndFlashesOnlyWhatTheTextureCovers) {
    Canvas canvas(3, 1);
    canvas.Draw(Texture(Stripe()), Affine{}, {.tint = {1, 1, 1, 0.5f}, .flash = {0, 1, 0, 1}});
    // The flash turns Red and Blue fully green, then the tint's half alpha over black leaves 0x7f.
    EXPECT_THAT(canvas.ReadPixels().pixels, testing::ElementsAre(0xff007f00, Black, 0xff007f00));
}

}  // namespace
}  // namespace engine
