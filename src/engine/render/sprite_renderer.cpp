/*
 * Draws SVG sprites as one raster or, with an animator, as separately posed pieces, and repeats
 * backdrops sideways across the clip. A sprite's flips, pivot and object transform combine into
 * one placement from SVG units to the canvas. Rasters come from the sprite's cache at a coarsely
 * rounded scale, and the placement makes up the remaining difference in size.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr Color Dimmed{0.45f, 0.42f, 0.5f, 1};

/// In tenths, so that an object that grows or shrinks is not rasterised anew every frame.
float RasterScale(const Affine& svgToCanvas, const View& view) {
    const float plain = view.pixelsPerUnit / Sprite::UnitsPerTile;
    const float size = std::max(svgToCanvas.xAxis.Length(), svgToCanvas.yAxis.Length()) / plain;
    // A size of 1.23 rounds to 12 tenths, so the raster is made at 1.2 times the plain scale.
    // Outside 0.2 to 5 times, the placement stretches the nearest limit's raster.
    return plain * Clamp(std::round(size * 10), 2.f, 50.f) / 10;
}

Affine Posed(const PiecePose& pose, Vec2 pivot) {
    // Moving the pivot to the origin first lets the piece turn and scale about it; the pose's
    // offset is added on the way back.
    return Affine::From(pivot + pose.offset, pose.rotation, pose.scale) * Affine{.origin = -pivot};
}

void DrawRaster(Canvas& canvas, const Sprite& sprite, int piece, float scale, const Affine& svgToCanvas,
                const DrawStyle& style) {
    // Tested before the raster is fetched, so a piece that does not show is not rasterised.
    if (!(style.tint.a > 0)) return;
    const Sprite::Raster raster = sprite.RasterAt(piece, scale);
    if (!raster.texture) return;
    const Affine rasterToSvg{{1 / scale, 0}, {0, 1 / scale}, sprite.ViewBox().Min() + raster.offset / scale};
    canvas.Draw(*raster.texture, svgToCanvas * rasterToSvg, style);
}

void DrawCutOut(Canvas& canvas, const Sprite& sprite, const Animator& animator, float scale, const Affine& svgToCanvas,
                DrawStyle style) {
    static const std::string root = "root";
    const PiecePose whole = animator.Sample(root);
    const Affine base = svgToCanvas * Posed(whole, sprite.Pivot());
    const float alpha = style.tint.a * whole.alpha.value_or(1);

    const auto& pieces = sprite.Pieces();
    // Keeps its storage between calls, so it must be cleared each time, and only one thread may
    // draw cut-outs.
    static std::vector<std::pair<Affine, float>> poses;
    poses.clear();
    // All poses are sampled before any piece is drawn, because a parent may come later in the list
    // than its follower.
    for (const Sprite::Piece& piece : pieces) {
        const PiecePose pose = animator.Sample(piece.id);
        // A hidden piece shows only when the pose gives it an alpha.
        poses.emplace_back(Posed(pose, piece.pivot), pose.alpha.value_or(piece.hidden ? 0 : 1));
    }
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        Affine placement = poses[i].first;
        // Each parent is applied from the left, nearest first, so a piece moves within its
        // parent's frame.
        for (int at = pieces[i].parent; at >= 0; at = pieces[at].parent) placement = poses[at].first * placement;
        // The root's alpha reaches every piece, but a parent's does not pass to its followers.
        style.tint.a = alpha * poses[i].second;
        DrawRaster(canvas, sprite, i, scale, base * placement, style);
    }
}

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

Affine SpriteRenderer::SvgToWorld() const {
    // SVG's y runs down and the world's runs up, so the unflipped drawing is the one with a
    // negative y scale.
    const Vec2 scale = Vec2{flipX ? -1.f : 1.f, flipY ? 1.f : -1.f} / Sprite::UnitsPerTile;
    return GetObject().WorldTransform() * Affine::From({}, 0, scale) * Affine{.origin = -sprite->Pivot()};
}

Rect SpriteRenderer::Bounds() const {
    return sprite ? SvgToWorld().Bounds(sprite->ViewBox()) : Rect::Between(Position(), Position());
}

void SpriteRenderer::Draw(Canvas& canvas, const View& view) {
    if (!sprite) return;
    Affine svgToCanvas = view.toCanvas * SvgToWorld();
    const Rect area = svgToCanvas.Bounds(sprite->ViewBox());
    // A clip can carry a piece well outside the view box.
    const Vec2 margin = _animator ? area.Size() : Vec2{};
    if (!Rect::Between(area.Min() - margin, area.Max() + margin).Overlaps(canvas.Clip())) return;

    // With the view box's corner on a whole pixel, all pieces at rest line up.
    const Vec2 corner = svgToCanvas * sprite->ViewBox().Min();
    svgToCanvas.origin += Vec2{std::floor(corner.x + 0.5f), std::floor(corner.y + 0.5f)} - corner;

    const float scale = RasterScale(svgToCanvas, view);
    const auto draw = [&](Color tint) {
        const DrawStyle style{.tint = tint, .flash = flashColor.WithAlpha(flashAmount)};
        if (_animator) {
            DrawCutOut(canvas, *sprite, *_animator, scale, svgToCanvas, style);
        } else {
            DrawRaster(canvas, *sprite, -1, scale, svgToCanvas, style);
        }
    };
    if (fill >= 1) return draw(color);
    // The whole sprite is drawn dimmed, then its lower part again in full colour. At a fill of
    // 0.25 on an area 80 pixels high, the clip starts 60 down.
    draw(color * Dimmed);
    canvas.PushClip(Rect::Between({area.x, area.y + area.height * (1 - Clamp01(fill))}, area.Max()));
    draw(color);
    canvas.PopClip();
}

void Backdrop::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("sprite", sprite);
}

void Backdrop::Draw(Canvas& canvas, const View& view) {
    const Vec2 scale = GetObject().Scale() * (view.pixelsPerUnit / Sprite::UnitsPerTile);
    const auto texture =
        sprite->TextureAt(RoundToInt(sprite->Size().x * scale.x), RoundToInt(sprite->Size().y * scale.y));
    const Vec2 size = texture->Size();
    // A zero width would divide by zero below and leave the loop without a step.
    if (size.x < 1) return;

    const Vec2 anchor = view.toCanvas * Position();
    const float top = std::floor(anchor.y - (sprite->Pivot().y - sprite->ViewBox().y) * scale.y);
    const Rect clip = canvas.Clip();
    // Finds the copy that covers the clip's left edge: with the anchor at 250, a width of 100 and
    // the clip at 0, it is 250 - 3 * 100 = -50.
    const float start = std::floor(anchor.x) + std::floor((clip.x - std::floor(anchor.x)) / size.x) * size.x;
    for (float x = start; x < clip.Max().x; x += size.x)
        canvas.Draw(*texture, Rect{x, top, size.x, size.y}, {.tint = color});
    if (sprite->Below()) canvas.Fill(Rect::Between({clip.x, top + size.y}, clip.Max()), *sprite->Below() * color);
}

}  // namespace engine
