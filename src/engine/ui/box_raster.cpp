/*
 * Draws a rounded box with a vertical gradient, border, inset shadow and outer shadow, one pixel
 * at a time. RoundedRect turns a pixel centre's distance from an edge into a coverage from 0 to 1,
 * and Paint layers colours by that coverage: fill, inset shadow, border, then all of it against
 * the outer shadow. Colours stay multiplied by alpha until ToPixel divides it out again.
 */
#include "engine/ui/box_raster.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

/// A colour multiplied by its alpha.
struct Paint {
    std::array<float, 4> channels{};

    static Paint From(std::uint32_t rgba) {
        // Colour channels run from 0 to 255 but alpha from 0 to 1: 0xFF000080 becomes red 128 with
        // alpha 0.502.
        const float alpha = float(rgba & 0xff) / 255;
        return {{float(rgba >> 24) * alpha, float(rgba >> 16 & 0xff) * alpha, float(rgba >> 8 & 0xff) * alpha, alpha}};
    }
    std::uint32_t ToPixel() const {
        const float alpha = channels[3];
        if (alpha <= 0) return 0;
        auto pixel = std::uint32_t(alpha * 255 + 0.5f);
        // The cap holds each channel within its byte; float error that reached 256 would spill
        // into the channel packed before it.
        for (int i = 0; i < 3; ++i) pixel = pixel << 8 | std::uint32_t(std::min(channels[i] / alpha + 0.5f, 255.0f));
        return pixel;
    }
    Paint Mixed(const Paint& other, float t) const {
        Paint result;
        for (int i = 0; i < 4; ++i) result.channels[i] = channels[i] + (other.channels[i] - channels[i]) * t;
        return result;
    }
    Paint Under(const Paint& over, float coverage) const {
        Paint result;
        // What the upper layer leaves visible: alpha 0.5 at coverage 0.5 lets 0.75 of this colour
        // through.
        const float through = 1 - over.channels[3] * coverage;
        for (int i = 0; i < 4; ++i) result.channels[i] = channels[i] * through + over.channels[i] * coverage;
        return result;
    }
};

struct RoundedRect {
    float left, top, right, bottom;
    std::array<float, 4> radii;

    /// How much of the pixel centred at (x, y) it covers, when its edge is blurred by `blur` to each side.
    float Coverage(float x, float y, float blur = 0) const {
        const float fromCentreX = x - (left + right) / 2;
        const float fromCentreY = y - (top + bottom) / 2;
        // The pixel's quarter of the box picks the corner: 0 top left, 1 top right, 2 bottom
        // right, 3 bottom left.
        const float radius = radii[fromCentreY < 0 ? (fromCentreX < 0 ? 0 : 1) : (fromCentreX < 0 ? 3 : 2)];
        // dx and dy are measured from the centre of the corner's circle. Only where both are
        // positive does the round edge count; elsewhere the nearest straight edge does. The
        // distance is negative inside.
        const float dx = std::abs(fromCentreX) - (right - left) / 2 + radius;
        const float dy = std::abs(fromCentreY) - (bottom - top) / 2 + radius;
        const float distance = (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
        // An edge through the pixel centre gives 0.5. A sharp edge fades over 1 pixel, one with
        // blur 4 over 9.
        const float t = std::clamp(0.5f - distance / (1 + 2 * blur), 0.0f, 1.0f);
        return blur > 0 ? t * t * (3 - 2 * t) : t;
    }
    float ShadowCoverage(float x, float y, const BoxLook::Shadow& shadow) const {
        return Coverage(x - float(shadow.x), y - float(shadow.y), float(shadow.blur));
    }
};

}  // namespace

int BoxLook::Shadow::Reach() const {
    // A fully transparent shadow needs no margin. Otherwise x 3, y -5 and blur 4 reach 9 pixels,
    // and the caller uses that on all four sides.
    return (color & 0xff) == 0 ? 0 : std::max(std::abs(x), std::abs(y)) + blur;
}

Bitmap RasteriseBox(const BoxLook& look) {
    const auto& borders = look.borders;
    RoundedRect outer{0, 0, float(look.width), float(look.height), {}};
    RoundedRect inner{
        float(borders[3]), float(borders[0]), float(look.width - borders[1]), float(look.height - borders[2]), {}};
    for (int corner = 0; corner < 4; ++corner) {
        outer.radii[corner] = float(look.radii[corner]);
        // Corner i lies between borders i and i - 1, and the thicker one is taken off: radius 10
        // between borders 2 and 4 leaves 6.
        inner.radii[corner] =
            float(std::max(look.radii[corner] - std::max(borders[corner], borders[(corner + 3) % 4]), 0));
    }
    const Paint border = Paint::From(look.borderColor);
    const Paint shadow = Paint::From(look.shadow.color);
    const Paint inset = Paint::From(look.inset.color);
    const int margin = look.shadow.Reach();

    Bitmap bitmap(look.width + 2 * margin, look.height + 2 * margin);
    // Rows and columns count from the box's own corner, so they are negative in the margin; it is
    // added back when the pixel is stored.
    for (int row = -margin; row < look.height + margin; ++row) {
        const float y = float(row) + 0.5f;
        const Paint fill =
            Paint::From(look.topColor).Mixed(Paint::From(look.bottomColor), std::clamp(y / outer.bottom, 0.0f, 1.0f));
        for (int column = -margin; column < look.width + margin; ++column) {
            const float x = float(column) + 0.5f;
            const float inside = inner.Coverage(x, y);
            Paint paint = fill;
            // An inset shadow falls where the shifted inner shape does not cover, hence the
            // complement.
            if (inset.channels[3] > 0) paint = paint.Under(inset, 1 - inner.ShadowCoverage(x, y, look.inset));
            // Without borders the inner and outer shapes coincide, so this branch also softens the
            // box's own edge.
            if (inside < 1) {
                if (borders != std::array<int, 4>{}) paint = paint.Under(border, 1 - inside);
                const Paint outside = Paint().Under(shadow, outer.ShadowCoverage(x, y, look.shadow));
                paint = outside.Mixed(paint, outer.Coverage(x, y));
            }
            bitmap.At(column + margin, row + margin) = paint.ToPixel();
        }
    }
    return bitmap;
}

}  // namespace engine::ui
