/*
 * Walks element trees and draws their boxes, images and contents on a canvas. BeginFrame has to
 * come first, as it sets the canvas and the scale; DrawTree then leaves the transform and opacity
 * of the current element in _toCanvas and _opacity, which the other draw calls read. Boxes and
 * texts are rasterised once per distinct look and reused until they fall out of use. A box becomes
 * plain fills, a sliced texture or a whole one, whichever its look, size and transform allow.
 */
#include "engine/ui/painter.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine::ui {
namespace {

constexpr int FramesKept = 120;
/// Longer sides than this are drawn in slices, from a small texture that serves every length.
constexpr int LongestWholeSide = 160;
/// The stretched slice is the middle of three equal pixels, so that filtering takes in no other colour.
constexpr int Middle = 3;

bool Shows(std::uint32_t rgba) {
    return (rgba & 0xff) != 0;
}

// The lowest byte is the alpha and the rest the colour: 0xff000080 is red at 128/255, about half
// opaque.
Color ToColor(std::uint32_t rgba) {
    return Color::Hex(rgba >> 8).WithAlpha(float(rgba & 0xff) / 255);
}

// Halves go up on both sides of zero: -0.5 gives 0, where std::round would give -1.
Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

// Rounds the corners and not the size, so areas that share an edge still do: 0 to 10.4 and 10.4 to
// 20.8 become 0 to 10 and 10 to 21.
Rect Snapped(const Rect& area) {
    return Rect::Between(Rounded(area.Min()), Rounded(area.Max()));
}

Rect Grown(const Rect& area, float by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

float AlignedOffset(Keyword alignment, float free) {
    return alignment == Keyword::Center ? free / 2 : alignment == Keyword::End ? free : 0;
}

const Font& FontOf(const TextRun& run, int pixelSize) {
    return Font::Get(run.black ? FontWeight::Black : FontWeight::Bold, pixelSize);
}

}  // namespace

void Painter::BeginFrame(Canvas& canvas, float scale) {
    _canvas = &canvas;
    _scale = scale;
    // The caches are swept on every 120th frame only, so a texture goes between 121 and 240 frames
    // after its last use.
    if (++_frame % FramesKept != 0) return;
    const auto isStale = [this](const auto& entry) { return entry.second.lastUsed < _frame - FramesKept; };
    std::erase_if(_boxes, isStale);
    std::erase_if(_texts, isStale);
}

void Painter::DrawDocument(Element& root) {
    DrawTree(root, {{_scale, 0}, {0, _scale}, {}}, 1);
}

void Painter::DrawTree(Element& element, const Affine& parentToCanvas, float parentOpacity) {
    constexpr float WidestShadow = 48;
    if (!element.HasDisplay()) return;
    const ComputedStyle& style = *element._style;
    const Affine toCanvas = parentToCanvas * element.LocalTransform();
    const float opacity = parentOpacity * Clamp01(style.Number(Prop::Opacity));
    // Both pass on to the children, so the whole subtree can be skipped.
    if (opacity <= 0 || toCanvas.Determinant() == 0) return;

    const Rect own{0, 0, element._size[0], element._size[1]};
    // The margin keeps an element drawn when only its shadow reaches into the clip. An empty box
    // is drawn regardless, because content such as a Stroke may extend beyond it.
    const bool onScreen = toCanvas.Bounds(Grown(own, WidestShadow)).Overlaps(_canvas->Clip());
    if (!style.Is(Prop::Visibility, Keyword::Hidden) && (onScreen || own.IsEmpty())) {
        // The children overwrite these two, so the element's own drawing must be finished before
        // the recursion below.
        _toCanvas = toCanvas;
        _opacity = opacity;
        DrawBox(style, own.Size());
        DrawImage(element);
        element.DrawContent(*this, element.InnerBox());
    }
    const bool clips = !style.Is(Prop::Overflow, Keyword::Visible);
    // The children are cut off inside the border. The clip is upright, so a turned element clips
    // to the bounds around it.
    if (clips) _canvas->PushClip(Snapped(toCanvas.Bounds(Grown(own, -style.Number(Prop::BorderTop)))));
    for (const Ref<>& child : element._children) DrawTree(*child, toCanvas, opacity);
    if (clips) _canvas->PopClip();
}

bool Painter::IsPlain() const {
    // The origin is left out, so an element that is only moved is still plain, while one scaled by
    // 1.01 is not.
    return _toCanvas.xAxis == Vec2{_scale, 0} && _toCanvas.yAxis == Vec2{0, _scale};
}

Color Painter::Faded(std::uint32_t rgba) const {
    return ToColor(rgba) * Color().WithAlpha(_opacity);
}

void Painter::DrawTexture(const Texture& texture, Vec2 corner, Color tint) {
    const DrawStyle style{tint.WithAlpha(tint.a * _opacity)};
    if (IsPlain()) {
        // Only the corner is rounded and the size comes from the texture, so each texel lands on
        // one pixel.
        const Vec2 at = Rounded(_toCanvas * corner);
        _canvas->Draw(texture, Rect::Between(at, at + texture.Size()), style);
    } else {
        // The texture already has the panel's scale, which is divided out before _toCanvas applies
        // it again: at scale 2, 40 pixels cover 20 units.
        _canvas->Draw(texture, _toCanvas * Affine{{1 / _scale, 0}, {0, 1 / _scale}, corner}, style);
    }
}

BoxLook Painter::LookOf(const ComputedStyle& style, Vec2 size) const {
    const auto pixels = [&](Prop prop) { return RoundToInt(style.Number(prop) * _scale); };
    const auto shadow = [&](Prop x) {
        // Relies on the four properties of a shadow being declared in a row, the colour last. An
        // invisible shadow becomes an empty one, so that its offsets do not make separate cache
        // entries.
        if (!Shows(style.Rgba(After(x, 3)))) return BoxLook::Shadow{};
        return BoxLook::Shadow{pixels(x), pixels(After(x, 1)), pixels(After(x, 2)), style.Rgba(After(x, 3))};
    };
    BoxLook look;
    // A plain box must match the pixels it will cover: at scale 1, 10.4 wide from x 0.3 runs from
    // 0 to 11, so it is 11 wide and not 10.
    const Vec2 extent = IsPlain() ? Snapped(_toCanvas.Bounds({0, 0, size.x, size.y})).Size() : size * _scale;
    look.width = RoundToInt(extent.x);
    look.height = RoundToInt(extent.y);
    for (int i = 0; i < 4; ++i) {
        const float radius = style[After(Prop::RadiusTopLeft, i)].Resolve(std::min(size.x, size.y));
        // At most half the shorter side, so that neighbouring corners cannot overlap: at scale 1,
        // a 100 by 40 box with radius 50 gets 20.
        look.radii[i] = Clamp(RoundToInt(radius * _scale), 0, std::min(look.width, look.height) / 2);
        const Prop border = After(Prop::BorderTop, i);
        // A thin border does not vanish at a small scale: 1 at scale 0.4 still gives one pixel.
        look.borders[i] = style.Number(border) > 0 ? std::max(pixels(border), 1) : 0;
    }
    look.topColor = style.Rgba(Prop::BackgroundColor);
    look.bottomColor = style[Prop::BackgroundEndColor].IsAuto() ? look.topColor : style.Rgba(Prop::BackgroundEndColor);
    // Zeroed without borders, so looks that differ only in this colour share a texture.
    look.borderColor = look.borders == std::array<int, 4>{} ? 0 : style.Rgba(Prop::BorderColor);
    look.shadow = shadow(Prop::ShadowX);
    look.inset = shadow(Prop::InsetX);
    return look;
}

// The reference holds until BeginFrame sweeps the entry out, since a std::map does not move its
// nodes. Each call renews lastUsed and so puts that off.
const Texture& Painter::BoxTexture(const BoxLook& look) {
    CachedTexture& cached = _boxes[look];
    if (!cached.texture) cached.texture = std::make_unique<Texture>(RasteriseBox(look));
    cached.lastUsed = _frame;
    return *cached.texture;
}

void Painter::DrawBox(const ComputedStyle& style, Vec2 size) {
    using enum Prop;
    const auto shows = [&](Prop prop) { return Shows(style.Rgba(prop)); };
    if (std::ranges::none_of(std::array{BackgroundColor, BackgroundEndColor, BorderColor, ShadowColor, InsetColor},
                             shows))
        return;
    const BoxLook look = LookOf(style, size);
    if (look.width <= 0 || look.height <= 0) return;
    const Rect area = Snapped(_toCanvas.Bounds({0, 0, size.x, size.y}));
    // Fills and slices are upright rectangles. A turned or flipped box takes the last branch,
    // where the texture goes through the whole transform.
    const bool upright = _toCanvas.xAxis.y == 0 && _toCanvas.xAxis.x > 0 && _toCanvas.yAxis.y > 0;
    const bool flat = look.topColor == look.bottomColor && !Shows(look.shadow.color) && !Shows(look.inset.color);
    if (upright && flat && look.radii == std::array<int, 4>{}) {
        DrawSquareBox(look, area);
    } else if (upright && std::max(look.width, look.height) > LongestWholeSide) {
        DrawSlicedBox(look, area);
    } else {
        // The texture includes the shadow around the box, so its corner lies that far outside: a
        // reach of 6 pixels at scale 2 is 3 units.
        const float margin = float(look.shadow.Reach()) / _scale;
        DrawTexture(BoxTexture(look), {-margin, -margin});
    }
}

void Painter::DrawSquareBox(const BoxLook& look, const Rect& area) {
    if (Shows(look.topColor)) _canvas->Fill(area, Faded(look.topColor));
    if (!Shows(look.borderColor)) return;
    const auto [top, right, bottom, left] = look.borders;
    const Vec2 min = area.Min() + Vec2{float(left), float(top)};
    const Vec2 max = area.Max() - Vec2{float(right), float(bottom)};
    // Top and bottom take the full width, and left and right only what is between them. An overlap
    // would show as darker corners in a translucent border.
    for (const Rect& side :
         {Rect::Between(area.Min(), {area.Max().x, min.y}), Rect::Between({area.x, max.y}, area.Max()),
          Rect::Between({area.x, min.y}, {min.x, max.y}), Rect::Between({max.x, min.y}, {area.Max().x, max.y})}) {
        if (!side.IsEmpty()) _canvas->Fill(side, Faded(look.borderColor));
    }
}

// Takes the look by value, because the cuts shorten its width and height to those of the small
// texture.
void Painter::DrawSlicedBox(BoxLook look, const Rect& area) {
    const int margin = look.shadow.Reach();
    // What must not be stretched at either end: the corner or border, and as far as a shadow
    // reaches in. Radius 12 and a shadow reach of 8 give 20.
    const int cap =
        std::max(std::ranges::max(look.radii), std::ranges::max(look.borders)) + std::max(margin, look.inset.Reach());

    // Along one axis: where the three slices start and end, in the texture and on the canvas.
    struct Cuts {
        std::array<std::pair<float, float>, 3> source{};
        std::array<float, 4> target{};
    };
    const auto cut = [&](int& length, bool mayStretch, float start, float extent) {
        const float zoom = extent / float(length);
        const float outer = std::round(float(margin) * zoom);
        const float inner = std::round(float(cap) * zoom);
        const float end = start + extent;
        // The whole length goes into the first slice. The other two end where they start, so the
        // loop skips them as empty.
        if (!mayStretch || length <= 2 * cap + Middle) {
            return Cuts{{{{0, float(length + 2 * margin)}}}, {start - outer, end + outer, end + outer, end + outer}};
        }
        // With a margin of 8 and a cap of 20, a length of 300 becomes 43, or 59 with margins. The
        // sources are 0 to 28, the pixel at 29, and 31 to 59; from 100 on the canvas, the cuts
        // fall at 92, 120, 380 and 408.
        length = 2 * cap + Middle;
        const auto side = float(margin + cap);
        return Cuts{{{{0, side}, {side + 1, 1}, {side + Middle, side}}},
                    {start - outer, start + inner, end - inner, end + outer}};
    };
    const Cuts x = cut(look.width, true, area.x, area.width);
    // A gradient changes all the way down, so its height cannot be stretched.
    const Cuts y = cut(look.height, look.topColor == look.bottomColor, area.y, area.height);

    // Must follow both cuts: with the shortened look, boxes of different lengths find the same
    // texture.
    const Texture& texture = BoxTexture(look);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect target =
                Rect::Between({x.target[column], y.target[row]}, {x.target[column + 1], y.target[row + 1]});
            if (target.IsEmpty()) continue;
            // Only reached when both axes stretch, which rules out a gradient, so one colour fills
            // the middle.
            if (row == 1 && column == 1) {
                if (Shows(look.topColor)) _canvas->Fill(target, Faded(look.topColor));
                continue;
            }
            const Rect source{x.source[column].first, y.source[row].first, x.source[column].second,
                              y.source[row].second};
            _canvas->Draw(texture, target, {.tint = Color().WithAlpha(_opacity), .source = source});
        }
    }
}

void Painter::DrawImage(const Element& element) {
    const ComputedStyle& style = *element._style;
    const Sprite* sprite = element._image;
    // The element's own image goes before the one in the style.
    if (const Atom path = style[Prop::BackgroundImage].bits; !sprite && path != 0) {
        const auto [entry, isNew] = _sprites.try_emplace(path);
        if (isNew) entry->second = Resources::Load<Sprite>(TextOf(path));
        sprite = entry->second;
    }
    if (!sprite) return;
    const Rect box = element.InnerBox();
    const Vec2 ratio{box.width / sprite->Size().x, box.height / sprite->Size().y};
    const bool covers = style.Is(Prop::BackgroundSize, Keyword::Cover);
    // A 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4: covering makes it 400 by 200 and
    // clips it, fitting makes it 200 by 100.
    Vec2 size = sprite->Size() * (covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    const bool stretches = style.Is(Prop::BackgroundSize, Keyword::Stretch);
    if (stretches) size = box.Size();
    // A stretched image ends on the same pixels as its box, so that it meets its neighbours without a seam.
    const Vec2 pixels = stretches && IsPlain() ? Snapped(_toCanvas.Bounds(box)).Size() : Rounded(size * _scale);
    // Negated so that NaN, for which the comparisons are false, stops here too.
    if (!(pixels.x >= 1 && pixels.y >= 1)) return;
    if (covers) _canvas->PushClip(Snapped(_toCanvas.Bounds(box)));
    DrawTexture(*sprite->TextureAt(ToInt(pixels.x), ToInt(pixels.y)), box.Center() - size / 2,
                ToColor(style.Rgba(Prop::ImageTint)));
    if (covers) _canvas->PopClip();
}

void Painter::DrawText(const TextLayout& layout, const ComputedStyle& style, const Rect& box) {
    constexpr float HalfCapHeight = 0.35f;
    // Shrinks a text that is over half a unit too wide, but not below 0.4: 200 wide in a box of
    // 100 gives 0.5.
    const float fit = layout.width > box.width + 0.5f ? std::max(box.width / layout.width, 0.4f) : 1;
    // Rounds up only from about 0.7, which favours a smaller text over one that overflows: 16.6
    // gives 16, 16.8 gives 17.
    const auto pixelSize = [&](const TextRun& run) { return std::max(FloorToInt(run.size * fit * _scale + 0.3f), 4); };
    // Measured at the pixel size that is drawn, so that alignment and the joins between runs fit
    // the actual glyphs.
    const auto advance = [&](const TextRun& run) {
        return FontOf(run, pixelSize(run)).Measure(run.span.text) / _scale;
    };
    float y = box.y + AlignedOffset(style.Word(Prop::VerticalAlign), box.height - layout.height * fit);
    for (const TextLine& line : layout.lines) {
        const float height = line.fontSize * fit * style.Number(Prop::LineHeight);
        float width = 0;
        for (const TextRun& run : line.runs) width += advance(run);
        // The baseline lies below the middle of the line, which centres the capitals: size 20 with
        // line height 1.2 is 24 high, with the baseline at 12 + 7 = 19.
        Vec2 pen{box.x + AlignedOffset(style.Word(Prop::TextAlign), box.width - width),
                 y + height / 2 + line.fontSize * fit * HalfCapHeight};
        // Moves on before the line can be skipped, so that the lines after a clipped one keep
        // their places.
        y += height;
        if (!_toCanvas.Bounds({pen.x, y - height, width, height}).Overlaps(_canvas->Clip())) continue;
        for (const TextRun& run : line.runs) {
            DrawRun(run, style, pixelSize(run), pen);
            const float length = advance(run);
            // Heights count upwards from the baseline: at size 20 unshrunk, a strike lies 6.4
            // above it and an underline 2.8 below.
            const auto rule = [&](float height) {
                const Vec2 start{pen.x, pen.y - height * run.size * fit};
                DrawLine(start, start + Vec2{length, 0}, run.size / 10,
                         run.span.color.value_or(style.Rgba(Prop::Color)));
            };
            if (run.span.struck) rule(0.32f);
            if (run.span.underlined) rule(-0.14f);
            pen.x += length;
        }
    }
}

void Painter::DrawRun(const TextRun& run, const ComputedStyle& style, int pixelSize, Vec2 baseline) {
    if (run.span.text.empty()) return;
    const Font& font = FontOf(run, pixelSize);
    const std::uint32_t color = run.span.color.value_or(style.Rgba(Prop::Color));
    // Rounds up, but forgives a small excess: 2.05 pixels give 2, and 2.2 give 3.
    const int outline = CeilToInt(style.Number(Prop::OutlineWidth) * _scale - 0.1f);
    const std::uint32_t outlineColor = style.Rgba(Prop::OutlineColor);
    // The key holds the colour as opaque and the alpha is applied when drawing, so a fading text
    // keeps using one texture.
    CachedTexture& cached = _texts[{run.span.text, pixelSize, run.black, color | 0xff, outline, outlineColor}];
    if (!cached.texture) {
        cached.texture = std::make_unique<Texture>(
            font.Render(run.span.text, ToColor(color | 0xff), outline, ToColor(outlineColor)));
    }
    cached.lastUsed = _frame;
    // Goes from the baseline to the texture's top left corner, past the ascent and the outline,
    // which are in pixels and so divided by the scale.
    DrawTexture(*cached.texture, baseline - Vec2{float(outline), font.Ascent() + float(outline)} / _scale,
                Color().WithAlpha(ToColor(color).a));
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, std::uint32_t rgba) {
    // A width has no direction, so it is scaled by how much the transform stretches the x axis.
    _canvas->DrawLine(_toCanvas * from, _toCanvas * to, width * _toCanvas.xAxis.Length(), Faded(rgba));
}

void Painter::DrawWorld(Vec2 center, float halfHeight, const GameObject* under, const Rect& box) {
    const Rect area = Snapped(_toCanvas.Bounds(box));
    if (area.IsEmpty()) return;
    _canvas->PushClip(area);
    Renderer::DrawAll(*_canvas, View::Of(center, halfHeight, area), under);
    _canvas->PopClip();
}

}  // namespace engine::ui
