/*
 * Grades the colours of a canvas in place. The settings are clamped and folded into a gain, a lift
 * and a vividness; each row then goes through one loop that mixes every channel with the pixel's
 * grey level and writes the result back opaque.
 */
#include "engine/render/camera.h"
#include "engine/render/pixel_rows.h"

namespace engine {
namespace {

using pixel_rows::Pixel;

/// Exposure and contrast make each level `level * gain + lift`; saturation then scales its distance from grey.
WIDE_PIXEL_LOOP void Grade(std::span<Pixel> row, float gain, float lift, float vividness) {
    // The two shares add up to `gain` and the grey weights below to 1, so a grey pixel keeps its
    // level whatever the vividness.
    const float own = gain * vividness, shared = gain * (1 - vividness);
    for (Pixel& pixel : row) {
        const float red = static_cast<int>(pixel >> 16 & 255), green = static_cast<int>(pixel >> 8 & 255),
                    blue = static_cast<int>(pixel & 255);
        const float base = (red * 0.21f + green * 0.72f + blue * 0.07f) * shared + lift;
        const auto level = [&](float channel) { return std::clamp(static_cast<int>(channel * own + base), 0, 255); };
        pixel = 0xff000000 | level(red) << 16 | level(green) << 8 | level(blue);
    }
}

}  // namespace

void PostEffects::Apply(Canvas& canvas) const {
    if (*this == PostEffects{}) return;
    // Contrast turns about level 128: at 50 the steepness is 1.5 and the lift -64, so 128 becomes
    // 192 - 64 = 128.
    const float steepness = 1 + Clamp(contrast, -100.f, 100.f) / 100;
    canvas.FilterRows([&](std::span<Pixel> row) {
        Grade(row, std::exp2(Clamp(exposure, -8.f, 8.f)) * steepness, 128 * (1 - steepness),
              1 + Clamp(saturation, -100.f, 100.f) / 100);
    });
}

}  // namespace engine
