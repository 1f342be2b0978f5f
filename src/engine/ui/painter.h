#pragma once

#include <tuple>

#include "engine/ui/box_raster.h"
#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Draws element trees on a canvas, keeping boxes and texts as textures for as long as they stay in use.
/// The `Draw...` calls that elements use take design pixels in the space of the element being drawn.
class Painter {
public:
    void BeginFrame(Canvas& canvas, float scale);
    void DrawDocument(Element& root);

    void DrawText(const TextLayout& layout, const ComputedStyle& style, const Rect& box);
    void DrawLine(Vec2 from, Vec2 to, float width, std::uint32_t rgba);
    void DrawWorld(Vec2 center, float halfHeight, const GameObject* under, const Rect& box);

private:
    struct CachedTexture {
        std::unique_ptr<Texture> texture;
        int lastUsed = 0;
    };
    /// Text, pixel size, black face, colour, outline width and outline colour.
    using TextKey = std::tuple<std::string, int, bool, std::uint32_t, int, std::uint32_t>;

    void DrawTree(Element& element, const Affine& parentToCanvas, float parentOpacity);
    void DrawBox(const ComputedStyle& style, Vec2 size);
    void DrawSquareBox(const BoxLook& look, const Rect& area);
    void DrawSlicedBox(BoxLook look, const Rect& area);
    void DrawImage(const Element& element);
    void DrawRun(const TextRun& run, const ComputedStyle& style, int pixelSize, Vec2 baseline);
    /// Draws a texture that was made at the panel's scale, with its corner at a point of the element.
    void DrawTexture(const Texture& texture, Vec2 corner, Color tint = {});
    const Texture& BoxTexture(const BoxLook& look);
    BoxLook LookOf(const ComputedStyle& style, Vec2 size) const;
    /// Whether the element is drawn unturned at the panel's own scale, so that textures map pixel to pixel.
    bool IsPlain() const;
    Color Faded(std::uint32_t rgba) const;

    Canvas* _canvas = nullptr;
    float _scale = 1;
    int _frame = 0;
    Affine _toCanvas;
    float _opacity = 1;
    std::map<BoxLook, CachedTexture> _boxes;
    std::map<TextKey, CachedTexture> _texts;
    std::unordered_map<Atom, const Sprite*> _sprites;
};

}  // namespace engine::ui
