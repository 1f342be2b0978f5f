/*
 * Prepares bitmaps for drawing and reduces the canvas calls to a backend's fill and draw. A
 * texture is built once: its pixels are premultiplied and each row is split into runs that can be
 * copied or must be blended. The canvas keeps the stack of clips itself, drops whatever cannot
 * show, and hands the backend whole-pixel boxes together with the clip that holds at that moment.
 */
#include "engine/render/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/files.h"
#include "engine/render/canvas_backend.h"

namespace engine {
namespace {

// Adding 127 before the division rounds to the nearest value: a channel of 200 at alpha 128 gives
// 25727 / 255, which is 100.
std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Short runs and short gaps are blended together with their neighbours, which is quicker than visiting each.
void AddRun(Texture::Data& texture, Texture::Data::Run run) {
    constexpr int ShortRun = 24;
    // A short opaque run is marked as blended, which lets it merge with its neighbours.
    run.opaque &= run.end - run.start >= ShortRun;
    // The last run counts only if it belongs to the current row, so the row's entry in firstRun
    // must be pushed before its runs are added.
    auto* last = std::ssize(texture.runs) > texture.firstRun.back() ? &texture.runs.back() : nullptr;
    // Runs 0 to 10 and 20 to 30 become one from 0 to 30. The clear pixels between them are zero,
    // so blending them changes nothing.
    if (last && !last->opaque && !run.opaque && run.start - last->end < ShortRun) {
        last->end = run.end;
    } else {
        texture.runs.push_back(run);
    }
}

}  // namespace

void Bitmap::Blend(const Bitmap& over, int x, int y) {
    const PixelBox box = PixelBox{x, y, x + over.width, y + over.height}.Within({0, 0, width, height});
    for (int row = box.top; row < box.bottom; ++row) {
        for (int column = box.left; column < box.right; ++column) {
            const std::uint32_t top = over.At(column - x, row - y);
            std::uint32_t& under = At(column, row);
            const std::uint32_t topShare = top >> 24;
            // Skipping clear pixels also keeps alpha above 0 for the division below.
            if (topShare == 0) continue;
            // What the upper pixel leaves over goes to the lower one: alpha 128 over 255 leaves
            // 127, and the result is opaque again.
            const std::uint32_t underShare = (under >> 24) * (255 - topShare) / 255, alpha = topShare + underShare;
            const auto channel = [&](int shift) {
                return ((top >> shift & 255) * topShare + (under >> shift & 255) * underShare) / alpha << shift;
            };
            under = underShare == 0 ? top : alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the bitmap's pixels without copying them, so freeing it leaves them
    // alone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FileError("Cannot write " + path + ": " + SDL_GetError());
    }
}

Texture::Texture(Bitmap bitmap) : _data(std::make_unique<Data>()) {
    for (int y = 0; y < bitmap.height; ++y) {
        _data->firstRun.push_back(static_cast<int>(_data->runs.size()));
        std::uint32_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width;) {
            const int start = x;
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0) {
                // A clear pixel may still carry a colour, which premultiplied blending would add
                // to the picture.
                row[x++] = 0;
                continue;
            }
            if (alpha == 255) {
                while (x < bitmap.width && row[x] >> 24 == 255) ++x;
            } else {
                // The remainder is 0 for both 0 and 255, so the run ends at a clear or an opaque
                // pixel. Opaque ones need no premultiplying.
                for (; x < bitmap.width && (row[x] >> 24) % 255 != 0; ++x) row[x] = Premultiplied(row[x]);
            }
            AddRun(*_data, {start, x, alpha == 255});
        }
    }
    // With this last entry, the runs of any row y lie from firstRun[y] up to firstRun[y + 1].
    _data->firstRun.push_back(static_cast<int>(_data->runs.size()));
    bitmap.pixels.reserve(bitmap.pixels.size() + 1);
    bitmap.pixels.push_back(0);
    _data->bitmap = std::move(bitmap);
}

Texture::~Texture() = default;

int Texture::Width() const {
    return _data->bitmap.width;
}

int Texture::Height() const {
    return _data->bitmap.height;
}

PixelBox PixelBox::Of(const Rect& area) {
    // Clamping first keeps huge values within the range of an int. Halves round up, so 2.5 becomes
    // 3 and -0.5 becomes 0.
    const auto nearest = [](float value) { return FloorToInt(Clamp(value, -1e6f, 1e6f) + 0.5f); };
    return {nearest(area.x), nearest(area.y), nearest(area.Max().x), nearest(area.Max().y)};
}

// Boxes that do not meet give a right edge at or before the left one, or likewise in height, which
// IsEmpty reports.
PixelBox PixelBox::Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Canvas::Canvas(int width, int height) : _backend(MakeSoftwareBackend(width, height, nullptr, width)) {}

Canvas::Canvas(SDL_Renderer* renderer) : _backend(MakeAcceleratedBackend(renderer)) {}

// The surface counts its pitch in bytes and the backend in pixels, so the surface must have four
// bytes a pixel.
Canvas::Canvas(SDL_Surface* surface)
    : _backend(MakeSoftwareBackend(surface->w, surface->h, static_cast<std::uint32_t*>(surface->pixels),
                                   surface->pitch / 4)) {}

Canvas::~Canvas() = default;

Vec2 Canvas::Size() const {
    return _backend->Size();
}

void Canvas::Fill(const Rect& area, Color color) {
    const PixelBox box = PixelBox::Of(area).Within(PixelBox::Of(Clip()));
    if (!box.IsEmpty() && color.a > 0) _backend->Fill(box, color);
}

void Canvas::Draw(const Texture& texture, const Rect& area, const DrawStyle& style) {
    const Vec2 size = style.source ? style.source->Size() : texture.Size();
    Draw(texture, Affine{{area.width / size.x, 0}, {0, area.height / size.y}, area.Min()}, style);
}

void Canvas::Draw(const Texture& texture, const Affine& placement, const DrawStyle& style) {
    const PixelBox whole{0, 0, texture.Width(), texture.Height()};
    const PixelBox source = style.source ? PixelBox::Of(*style.source).Within(whole) : whole;
    const Rect covered =
        placement.Bounds({0, 0, static_cast<float>(source.Width()), static_cast<float>(source.Height())});
    const Rect clip = Clip();
    if (source.IsEmpty() || !(style.tint.a > 0) || !covered.Overlaps(clip)) return;
    // Drops placements squashed to almost no area. The comparison is negated so that a NaN is
    // dropped as well.
    if (!(std::abs(placement.Determinant()) > 1e-6f)) return;
    _backend->Draw(*texture._data, source, placement, style, PixelBox::Of(clip));
}

void Canvas::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // A white bar with a clear rim, which the filtering turns into soft edges.
    const int thickness = Clamp(RoundToInt(width), 1, 512);
    Bitmap bar(1, thickness + 2, 0xffffffff);
    bar.pixels.front() = bar.pixels.back() = 0;
    const Vec2 along = (to - from).Normalized(), across{-along.y, along.x};
    // The bar's single column stretches along the whole line, while its rows stay one pixel high.
    // A width of 3 makes 5 rows that start 2.5 pixels to one side, which centres them on the line.
    // A line without length has no area and is dropped by Draw.
    Draw(Texture(std::move(bar)), Affine{to - from, across, from - across * (thickness / 2.f + 1)}, {.tint = color});
}

void Canvas::PushClip(const Rect& area) {
    // Intersecting with the current clip means a nested clip can only narrow it. Each pop needs a
    // push before it.
    _clips.push_back(area.Intersection(Clip()));
}

void Canvas::PopClip() {
    _clips.pop_back();
}

Rect Canvas::Clip() const {
    return _clips.empty() ? Rect::Between({}, Size()) : _clips.back();
}

Bitmap Canvas::ReadPixels() const {
    return _backend->ReadPixels();
}

void Canvas::FilterRows(const RowFilter& filter) {
    _backend->FilterRows(filter);
}

}  // namespace engine
