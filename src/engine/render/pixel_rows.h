#pragma once

#include <cstdint>

#include "engine/render/canvas.h"

/// Compiles a pixel loop a second time for processors with wide vectors; the right copy is picked at start-up. Not
/// under ThreadSanitizer, which is not yet running when that choice is made.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define WIDE_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_PIXEL_LOOP
#endif

/// The software canvas's inner loops, on rows of premultiplied pixels.
namespace engine::pixel_rows {

using Pixel = std::uint32_t;

Pixel Premultiplied(Color color);

/// `Shade` and `Sample` work on eight pixels at a time, so their rows need this much room past the end.
constexpr int Slack = 8;

void Fill(Pixel* target, int count, Pixel color);
void Blend(Pixel* target, const Pixel* source, int count);

/// A style's flash and tint, as shares from 0 to 256.
struct Shader {
    explicit Shader(const DrawStyle& style);
    bool IsPlain() const { return flashShare == 0 && alpha + red + green + blue == 4 * 256; }

    Pixel flash, flashShare, alpha, red, green, blue;
};
void Shade(Pixel* pixels, int count, const Shader& shader);

/// A straight walk over a block of a bitmap, in 16.16 fixed point. Beyond the block, its outermost pixels repeat.
struct Walk {
    const Pixel* corner;
    int pitch, width, height;
    int u, v, stepU, stepV;
};
/// Filters bilinearly. It reads, and ignores, one pixel past the block.
void Sample(Pixel* target, int count, const Walk& walk);

}  // namespace engine::pixel_rows
