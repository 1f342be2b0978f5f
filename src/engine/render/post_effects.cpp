#include "engine/render/camera.h"
#include "engine/render/pixel_rows.h"

namespace engine {
namespace {

using pixel_rows::Pixel;

/// Exposure and contrast make each level `level * gain + lift`; saturation then scales its distance from grey.
WIDE_PIXEL_LOOP void Grade(std::span<Pixel> row, float gain, float lift, float vividness) {
    const float own = gain * vividness, shared = gain * (1 - vividness);
    for (Pixel& pixel : row) {
        const float red = static_cast<int>(pixel >> 16 & 255), green = static_cast<int>(pixel >> 8 & 255),
                    blue = static_cast<int>(pixel & 255);
        const float base = (red * 0.21f + green * 0.72f + blue * 0.07f) * shared + lift;
        const auto level = [&](float channel) { return std::clamp(static_cast<int>(channel * own + base), 0, 255); };
        pixel = 0xff000000 | level(red) << 16 | level(green) << 8 | level(blue);
    }
}

/// Red and blue slide apart towards the sides of the picture. The shift changes only every `band` pixels.
WIDE_PIXEL_LOOP void Fringe(std::span<Pixel> row, const Pixel* __restrict plain, int band) {
    const int width = static_cast<int>(row.size());
    for (int start = 0; start < width; start += band) {
        const int shift = (start + band / 2 - width / 2) / band, reach = std::abs(shift);
        for (int x = std::max(start, reach), end = std::min(start + band, width - reach); x < end; ++x) {
            row[x] = (plain[x + shift] & 0x00ff0000) | (plain[x] & 0xff00ff00) | (plain[x - shift] & 0x000000ff);
        }
    }
}

}  // namespace

void PostEffects::Apply(Canvas& canvas) const {
    if (*this == PostEffects{}) return;
    const float steepness = 1 + Clamp(contrast, -100.f, 100.f) / 100;
    std::vector<Pixel> plain;
    canvas.FilterRows([&](std::span<Pixel> row) {
        if (chromaticAberration > 0.01f) {
            plain.assign(row.begin(), row.end());
            Fringe(row, plain.data(), RoundToInt(50 / Clamp01(chromaticAberration)));
        }
        Grade(row, std::exp2(Clamp(exposure, -8.f, 8.f)) * steepness, 128 * (1 - steepness),
              1 + Clamp(saturation, -100.f, 100.f) / 100);
    });
}

}  // namespace engine
