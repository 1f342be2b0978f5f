#include "engine/render/world_text.h"

#include "engine/render/font.h"

namespace engine {

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
}

void WorldText::Draw(Canvas& canvas, const View& view) {
    if (text.empty()) return;
    const int size = RoundToInt(fontSize * view.pixelsPerUnit);
    if (!_texture || _drawnSize != size || _drawnText != text) {
        _texture =
            std::make_shared<Texture>(Font::Get(FontWeight::Black, size).Render(text, {}, std::max(1, size / 10)));
        _drawnSize = size;
        _drawnText = text;
    }
    const Affine placement = GetObject().WorldTransform();
    const Vec2 center = view.toCanvas * placement.origin, half = _texture->Size() * (placement.yAxis.Length() / 2);
    canvas.Draw(*_texture, Rect::Between(center - half, center + half), {.tint = color});
}

}  // namespace engine
