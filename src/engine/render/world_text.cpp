#include "engine/render/world_text.h"

#include "engine/render/font.h"

namespace engine {
namespace {

/// The line of text on a dark, round-ended plate.
Bitmap OnPlate(const Bitmap& line) {
    constexpr std::uint32_t PlateRgb = 0x2a2035, PlateAlpha = 215;
    Bitmap plate(line.width + line.height * 2 / 3, line.height);
    const float radius = plate.height / 2.f;
    for (int y = 0; y < plate.height; ++y) {
        for (int x = 0; x < plate.width; ++x) {
            const Vec2 pixel{x + 0.5f, y + 0.5f}, spine{Clamp(pixel.x, radius, plate.width - radius), radius};
            const float coverage = Clamp01(radius - Distance(pixel, spine));
            plate.At(x, y) = static_cast<std::uint32_t>(coverage * PlateAlpha) << 24 | PlateRgb;
        }
    }
    plate.Blend(line, (plate.width - line.width) / 2, 0);
    return plate;
}

}  // namespace

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
    fields("plate", plate);
    fields("rim", rim);
}

Rect WorldText::Bounds() const {
    if (text.empty()) return {};
    // Measured at a size of its own, since the size drawn follows the screen; the proportions stay.
    constexpr float Reference = 64;
    const int size = RoundToInt(fontSize * Reference);
    const Font& font = Font::Get(FontWeight::Black, size);
    const float outline = static_cast<float>(std::max(1, size / 8));
    const float height = font.LineHeight() + 2 * outline;
    const float width = font.Measure(text) + 2 * outline + (plate ? height * 2 / 3 : 0);
    const Affine placement = GetObject().WorldTransform();
    const Vec2 half = Vec2{width, height} * (placement.yAxis.Length() / Reference / 2);
    return Rect::Between(placement.origin - half, placement.origin + half);
}

void WorldText::Draw(Canvas& canvas, const View& view) {
    if (text.empty()) return;
    const int size = RoundToInt(fontSize * view.pixelsPerUnit);
    // The letters are drawn in their colour, and only the alpha tints, so that the outline stays dark.
    const Color opaque = color.WithAlpha(1);
    if (!_texture || _drawnSize != size || _drawnText != text || _drawnColor != opaque || _drawnRim != rim) {
        const Font& font = Font::Get(FontWeight::Black, size);
        const int outline = std::max(1, size / 8);
        const Bitmap line = rim.a > 0 ? Font::Outlined(font.Render(text, opaque, std::max(1, size / 10), rim), outline)
                                      : font.Render(text, opaque, outline);
        _texture = std::make_shared<Texture>(plate ? OnPlate(line) : line);
        _drawnSize = size;
        _drawnText = text;
        _drawnColor = opaque;
        _drawnRim = rim;
    }
    const Affine placement = GetObject().WorldTransform();
    Vec2 center = view.toCanvas * placement.origin;
    const Vec2 half = _texture->Size() * (placement.yAxis.Length() / 2);
    // A name that comes into sight is read whole, though its object, which it is not wider than, stands at the
    // screen's side; one wholly beyond the side stays there with its object.
    const float width = canvas.Size().x;
    if (plate && center.x + half.x > 0 && center.x - half.x < width && width > 2 * half.x)
        center.x = Clamp(center.x, half.x, width - half.x);
    canvas.Draw(*_texture, Rect::Between(center - half, center + half), {.tint = Color{}.WithAlpha(color.a)});
}

}  // namespace engine
