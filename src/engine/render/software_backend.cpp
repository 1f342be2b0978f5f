/*
 * Implements the canvas's drawing operations on rows of pixels in memory, either its own or the
 * caller's. A texture placed upright at its own size is copied by its precomputed runs; any other
 * placement is carried backwards through the inverse transform and sampled. Both paths prepare
 * pixels in one shared scratch row, shade them there if the style asks for it, and then blend them
 * into the target row.
 */
#include <algorithm>
#include <cstring>

#include "engine/render/canvas_backend.h"
#include "engine/render/pixel_rows.h"

namespace engine {
namespace {

using pixel_rows::Pixel;
using pixel_rows::Shader;

/// Narrows [first, last) to the steps at which `start + step * slope` lies in [0, limit).
void Narrow(float start, float slope, float limit, int& first, int& last) {
    // A coordinate that hardly changes is inside for all steps or for none, and dividing by its
    // slope would give useless bounds.
    if (std::abs(slope) < 1e-9f) {
        if (start < 0 || start >= limit) last = first;
        return;
    }
    // These are the steps at which the line crosses 0 and `limit`; a negative slope swaps them.
    // With start -1.5, slope 0.5 and limit 4 they are 3 and 11, so steps 3 to 10 remain.
    const auto [low, high] = std::minmax({-start / slope, (limit - start) / slope});
    const auto step = [&](float at) {
        // Clamping before the cast keeps huge quotients within the range of int. It also means the
        // range can only shrink, so one call per axis leaves the steps that satisfy both.
        const float within = Clamp(at, static_cast<float>(first), static_cast<float>(last));
        const int whole = static_cast<int>(within);
        // Rounds up, as 2.25 must give step 3, the first whole one past the crossing. This relies
        // on steps not being negative.
        return whole + (static_cast<float>(whole) < within);
    };
    std::tie(first, last) = std::pair(step(low), step(high));
}

/// Draws on the processor. Flat vector art is mostly opaque or clear, so upright textures go run by run, as plain
/// copies.
class SoftwareBackend : public Canvas::Backend {
public:
    SoftwareBackend(int width, int height, Pixel* pixels, int pitch)
        : _own(pixels ? 0 : static_cast<std::size_t>(width) * height),
          _pixels(pixels ? pixels : _own.data()),
          _width(width),
          _height(height),
          _pitch(pitch),
          _scratch(width + pixel_rows::Slack) {}

    Vec2 Size() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    void Fill(const PixelBox& box, Color color) override {
        const Pixel pixel = pixel_rows::Premultiplied(color);
        // Rows are addressed directly, without clipping, so the box must already lie within the
        // canvas.
        for (int y = box.top; y < box.bottom; ++y) pixel_rows::Fill(Row(y) + box.left, box.Width(), pixel);
    }

    void Draw(Texture::Data& texture, const PixelBox& source, const Affine& placement, const DrawStyle& style,
              const PixelBox& clip) override {
        // How far its corners stray from those of an upright copy, in pixels.
        const float width = static_cast<float>(source.Width()), height = static_cast<float>(source.Height());
        // The x axis may be mirrored and still count as upright, but a vertical flip strays by
        // twice the height and is resampled. At 200 pixels wide, a scale of 1.0004 strays by 0.08
        // and is copied; 1.001 strays by 0.2 and is not.
        const float stray = (std::abs(std::abs(placement.xAxis.x) - 1) + std::abs(placement.xAxis.y)) * width +
                            (std::abs(placement.yAxis.y - 1) + std::abs(placement.yAxis.x)) * height;
        if (stray < 0.1f) {
            Copy(texture, source, placement, Shader(style), clip);
        } else {
            Resample(texture.bitmap, source, placement, Shader(style), clip);
        }
    }

    Bitmap ReadPixels() const override {
        Bitmap picture(_width, _height);
        for (int y = 0; y < _height; ++y) {
            // The picture is made fully opaque, whatever alpha the canvas holds.
            std::transform(Row(y), Row(y) + _width, &picture.At(0, y), [](Pixel pixel) { return pixel | 0xff000000; });
        }
        return picture;
    }

    void FilterRows(const RowFilter& filter) override {
        for (int y = 0; y < _height; ++y) filter({Row(y), static_cast<std::size_t>(_width)});
    }

private:
    Pixel* Row(int y) const { return _pixels + static_cast<std::size_t>(y) * _pitch; }

    // Cuts each run of a texture row to the visible columns and writes it to the canvas. Pixels
    // outside the runs are never visited, so the target keeps what it had there.
    void Copy(const Texture::Data& texture, const PixelBox& source, const Affine& placement, const Shader& shader,
              const PixelBox& clip) {
        const bool mirrored = placement.xAxis.x < 0, plain = shader.IsPlain();
        const int originX = FloorToInt(placement.origin.x + 0.5f), originY = FloorToInt(placement.origin.y + 0.5f);
        // The texture's columns that land inside the clip.
        const int first = source.left + std::max(0, mirrored ? originX - clip.right : clip.left - originX);
        // When mirrored, column `source.left + k` lands at `originX - 1 - k`, so the clip's right
        // edge limits the first column and its left edge the last. With `originX` 100 and the clip
        // ending at 90, the first 10 columns are skipped.
        const int last = std::min(source.right, source.left + (mirrored ? originX - clip.left : clip.right - originX));

        for (int y = std::max(clip.top, originY); y < std::min(clip.bottom, originY + source.Height()); ++y) {
            const int textureY = source.top + y - originY;
            const Pixel* row = texture.bitmap.pixels.data() + static_cast<std::size_t>(textureY) * texture.bitmap.width;
            const auto* run = texture.runs.data() + texture.firstRun[textureY];
            // A row's runs end where the next row's begin, so `firstRun` needs one entry beyond
            // the last row.
            const auto* end = texture.runs.data() + texture.firstRun[textureY + 1];
            for (; run != end; ++run) {
                const int from = std::max(run->start, first), count = std::min(run->end, last) - from;
                if (count <= 0) continue;
                const Pixel* pixels = row + from;
                if (mirrored || !plain) {
                    // Reversing and shading change pixels, so they happen in the scratch row and
                    // leave the shared texture as it is.
                    mirrored ? std::reverse_copy(pixels, pixels + count, _scratch.data())
                             : std::copy_n(pixels, count, _scratch.data());
                    if (!plain) pixel_rows::Shade(_scratch.data(), count, shader);
                    pixels = _scratch.data();
                }
                Pixel* target = Row(y) + originX + (mirrored ? source.left - from - count : from - source.left);
                // Shading can lower the alpha of an opaque run, so only an unshaded one may
                // overwrite the target.
                if (run->opaque && plain) {
                    std::memcpy(target, pixels, count * sizeof(Pixel));
                } else {
                    pixel_rows::Blend(target, pixels, count);
                }
            }
        }
    }

    void Resample(const Bitmap& bitmap, const PixelBox& source, const Affine& placement, const Shader& shader,
                  const PixelBox& clip) {
        const Vec2 size{static_cast<float>(source.Width()), static_cast<float>(source.Height())};
        const PixelBox box = PixelBox::Of(placement.Bounds(Rect::Between({}, size))).Within(clip);
        const Affine inverse = placement.Inverse();
        // The limit keeps the product within an int: 16000 * 65536 is about 1.05 billion, below
        // the maximum of about 2.15 billion.
        const auto fixed = [](float value) { return static_cast<int>(Clamp(value, -16000.f, 16000.f) * 65536); };
        // The corner points at the source block, so `u` and `v` count from there and not from the
        // bitmap's own corner.
        pixel_rows::Walk walk{.corner = bitmap.pixels.data() + source.top * bitmap.width + source.left,
                              .pitch = bitmap.width,
                              .width = source.Width(),
                              .height = source.Height(),
                              .stepU = fixed(inverse.xAxis.x),
                              .stepV = fixed(inverse.xAxis.y)};
        // The stretched slices of the interface's boxes: one colour along each row, or the same row throughout.
        const bool upright = placement.xAxis.y == 0 && placement.yAxis.x == 0;
        const bool flatRows = upright && walk.width == 1, equalRows = upright && walk.height == 1;

        bool sampled = false;
        for (int y = box.top; y < box.bottom; ++y) {
            // Taken at the pixel's centre, and in source units because the inverse leads from
            // canvas to texture.
            const Vec2 start = inverse * Vec2{box.left + 0.5f, y + 0.5f};
            int first = 0, last = box.Width();
            Narrow(start.x, inverse.xAxis.x, size.x, first, last);
            Narrow(start.y, inverse.xAxis.y, size.y, first, last);
            if (first >= last) continue;

            // With equal rows only the first visible one is sampled, and later ones reuse the
            // scratch row. That works because an upright placement gives each visible row the same
            // `first` and `last`.
            if (!equalRows || !std::exchange(sampled, true)) {
                const int count = flatRows ? 1 : last - first;
                // Half a pixel comes off so that the centre of the first texture column, at 0.5,
                // becomes position 0 of the walk.
                walk.u = fixed(start.x + inverse.xAxis.x * first - 0.5f);
                walk.v = fixed(start.y + inverse.xAxis.y * first - 0.5f);
                pixel_rows::Sample(_scratch.data(), count, walk);
                if (!shader.IsPlain()) pixel_rows::Shade(_scratch.data(), count, shader);
            }
            if (flatRows) {
                pixel_rows::Fill(Row(y) + box.left + first, last - first, _scratch[0]);
            } else {
                pixel_rows::Blend(Row(y) + box.left + first, _scratch.data(), last - first);
            }
        }
    }

    // Must stay declared before `_pixels`, whose initialiser takes its address. It is empty when
    // the caller supplies the pixels.
    std::vector<Pixel> _own;
    Pixel* _pixels;
    int _width, _height, _pitch;
    // One canvas row plus the slack that shading and sampling need. Every texture draw writes to
    // it, so two draws on one backend must not run at once.
    std::vector<Pixel> _scratch;
};

}  // namespace

// Pixels passed in stay the caller's and must outlive the backend; for null it allocates its own.
// The pitch counts pixels, not bytes, and is used as given in both cases.
std::unique_ptr<Canvas::Backend> MakeSoftwareBackend(int width, int height, std::uint32_t* pixels, int pitch) {
    return std::make_unique<SoftwareBackend>(width, height, pixels, pitch);
}

}  // namespace engine
