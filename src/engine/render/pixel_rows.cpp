/*
 * Fills, blends, tints and samples rows of premultiplied pixels, eight at a time. Channels are
 * widened to 16 bits, and shares run from 0 to 256 so that a shift by 8 replaces a division. Fill
 * and Blend finish leftover pixels singly, but Shade and Sample write whole blocks: their buffers
 * need room up to the next multiple of eight, so a count of 19 touches 24 pixels.
 */
#include "engine/render/pixel_rows.h"

#include <algorithm>
#include <cstring>

namespace engine::pixel_rows {
namespace {

constexpr int Lanes = 8;
using Pixels = Pixel __attribute__((vector_size(Lanes * sizeof(Pixel))));
using Integers = int __attribute__((vector_size(sizeof(Pixels))));
/// The same bits as two words a pixel, so that each holds one channel with room for a product.
using Words = std::uint16_t __attribute__((vector_size(sizeof(Pixels))));

#define ALWAYS_INLINE [[gnu::always_inline]] inline

ALWAYS_INLINE Pixels Load(const Pixel* source) {
    Pixels pixels;
    // Copying the bytes allows rows that start at any pixel, without the alignment a vector would
    // need.
    std::memcpy(&pixels, source, sizeof pixels);
    return pixels;
}

ALWAYS_INLINE void Store(Pixel* target, Pixels pixels) {
    std::memcpy(target, &pixels, sizeof pixels);
}

ALWAYS_INLINE Words InBothWords(Pixels share) {
    return Words(share | share << 16);
}

/// `a` times one share plus `b` times another, which together are at most 256.
ALWAYS_INLINE Pixels Weighted(Pixels a, Words shareOfA, Pixels b, Words shareOfB) {
    // The low bytes hold blue and red, the high bytes green and alpha. As the shares add up to at
    // most 256, a sum reaches at most 255 * 256 = 65280 and fits its word.
    const Words low = (Words(a) & 255) * shareOfA + (Words(b) & 255) * shareOfB;
    const Words high = (Words(a) >> 8) * shareOfA + (Words(b) >> 8) * shareOfB;
    return Pixels(low >> 8 | (high & 0xff00));
}

ALWAYS_INLINE Pixels Scaled(Pixels pixels, Pixels share) {
    return Weighted(pixels, InBothWords(share), Pixels{}, Words{});
}

ALWAYS_INLINE Pixels Mixed(Pixels a, Pixels b, Pixels share) {
    return Weighted(a, 256 - InBothWords(share), b, InBothWords(share));
}

// An opaque top leaves a share of 1, which rounds down to nothing, and a clear one leaves 256,
// which changes nothing. No channel of the top may exceed its alpha, or the sum could carry into
// the next channel.
ALWAYS_INLINE Pixels Over(Pixels top, Pixels under) {
    return top + Scaled(under, 256 - (top >> 24));
}

// Rounds just as the vector form does, so the leftover pixels of a row match the rest. Two
// channels are multiplied at once.
ALWAYS_INLINE Pixel Over(Pixel top, Pixel under) {
    const Pixel share = 256 - (top >> 24);
    return top + (((under & 0x00ff00ff) * share >> 8 & 0x00ff00ff) | ((under >> 8 & 0x00ff00ff) * share & 0xff00ff00));
}

ALWAYS_INLINE Integers Clamped(Integers value, int highest) {
    value = value < 0 ? 0 : value;
    return value > highest ? highest : value;
}

Pixel Share(float fraction) {
    return static_cast<Pixel>(Clamp01(fraction) * 256 + 0.5f);
}

}  // namespace

Pixel Premultiplied(Color color) {
    const auto byte = [&](float channel) {
        return static_cast<Pixel>(Clamp01(channel) * Clamp01(color.a) * 255 + 0.5f);
    };
    // Passing 1 yields the alpha itself. Full red at half alpha becomes 0x80800000.
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

WIDE_PIXEL_LOOP void Fill(Pixel* target, int count, Pixel color) {
    // An opaque colour needs no reading of the target, and a fully clear one no work at all.
    if (color >> 24 == 255) {
        std::fill_n(target, count, color);
    } else if (color != 0) {
        int i = 0;
        for (; i + Lanes <= count; i += Lanes) Store(target + i, Over(Pixels{} + color, Load(target + i)));
        for (; i < count; ++i) target[i] = Over(color, target[i]);
    }
}

WIDE_PIXEL_LOOP void Blend(Pixel* target, const Pixel* source, int count) {
    int i = 0;
    for (; i + Lanes <= count; i += Lanes) Store(target + i, Over(Load(source + i), Load(target + i)));
    for (; i < count; ++i) target[i] = Over(source[i], target[i]);
}

// The tint's colours are multiplied by its alpha because the pixels they scale are premultiplied.
// The flash is kept at full alpha, with its strength as a separate share.
Shader::Shader(const DrawStyle& style)
    : flash(Premultiplied(style.flash.WithAlpha(1))),
      flashShare(Share(style.flash.a)),
      alpha(Share(style.tint.a)),
      red(Share(style.tint.r * Clamp01(style.tint.a))),
      green(Share(style.tint.g * Clamp01(style.tint.a))),
      blue(Share(style.tint.b * Clamp01(style.tint.a))) {}

WIDE_PIXEL_LOOP void Shade(Pixel* pixels, int count, const Shader& shader) {
    const Words low = Words(Pixels{} + (shader.red << 16 | shader.blue));
    const Words high = Words(Pixels{} + (shader.alpha << 16 | shader.green));
    for (int i = 0; i < count; i += Lanes) {
        Pixels p = Load(pixels + i);
        // The flash is first scaled by the pixel's own alpha, so clear pixels stay clear and the
        // shape keeps its edges. Adding 1 turns 255 into the full share of 256.
        if (shader.flashShare)
            p = Mixed(p, Scaled(Pixels{} + shader.flash, (p >> 24) + 1), Pixels{} + shader.flashShare);
        Store(pixels + i, Pixels((Words(p) & 255) * low >> 8 | ((Words(p) >> 8) * high & 0xff00)));
    }
}

WIDE_PIXEL_LOOP void Sample(Pixel* target, int count, const Walk& walk) {
    constexpr Pixels Steps{0, 1, 2, 3, 4, 5, 6, 7};
    // Positions carry 16 bits of fraction: 0x28000 is 2.5, which means pixel 2 with a share of 128
    // for its right neighbour.
    const int lastU = (walk.width - 1) << 16, lastV = (walk.height - 1) << 16;
    // Unsigned, since the lanes past the end may wrap around.
    Pixels u = Pixel(walk.u) + Steps * Pixel(walk.stepU), v = Pixel(walk.v) + Steps * Pixel(walk.stepV);
    for (int i = 0; i < count; i += Lanes, u += Pixel(walk.stepU) * Lanes, v += Pixel(walk.stepV) * Lanes) {
        const Integers x = Clamped(Integers(u), lastU), y = Clamped(Integers(v), lastV);
        // On the last row the lower row is the same one again, so nothing below the block is read.
        const Integers upper = (y >> 16) * walk.pitch + (x >> 16), lower = upper + (y < lastV ? walk.pitch : 0);

        // Each pixel comes with its right neighbour in one read. At the block's edge that one has no share.
        using Pairs = std::uint64_t __attribute__((vector_size(sizeof(Pixels))));
        const auto pair = [&](int index) __attribute__((always_inline)) {
            std::uint64_t two;
            // For the bitmap's very last pixel this reads one beyond it, which is why a texture
            // keeps a spare.
            std::memcpy(&two, walk.corner + index, sizeof two);
            return two;
        };
        Pixels rows[2];
        for (int row = 0; row < 2; ++row) {
            const Integers at = row == 0 ? upper : lower;
            const auto first = Pixels(Pairs{pair(at[0]), pair(at[1]), pair(at[4]), pair(at[5])});
            const auto second = Pixels(Pairs{pair(at[2]), pair(at[3]), pair(at[6]), pair(at[7])});
            // The even places collect the eight left pixels in order and the odd ones their right
            // neighbours.
            rows[row] = Mixed(__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14),
                              __builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15), Pixels(x >> 8 & 255));
        }
        Store(target + i, Mixed(rows[0], rows[1], Pixels(y >> 8 & 255)));
    }
}

}  // namespace engine::pixel_rows
