#include <algorithm>
#include <cstring>

#include "engine/render/canvas_backend.h"

namespace engine {
namespace {

using Pixel = std::uint32_t;

// The arithmetic works on two channels at once, in the low bytes of a word's two halves. Shares run from 0 to 256.
constexpr Pixel Halves = 0x00ff00ff;

Pixel Scaled(Pixel pixel, Pixel share) {
    return ((pixel & Halves) * share >> 8 & Halves) | ((pixel >> 8 & Halves) * share & ~Halves);
}

Pixel Mixed(Pixel a, Pixel b, Pixel share) {
    const Pixel rest = 256 - share;
    return (((a & Halves) * rest + (b & Halves) * share) >> 8 & Halves) |
           (((a >> 8 & Halves) * rest + (b >> 8 & Halves) * share) & ~Halves);
}

Pixel Over(Pixel top, Pixel under) {
    return top + Scaled(under, 256 - (top >> 24));
}

Pixel Share(float fraction) {
    return static_cast<Pixel>(Clamp01(fraction) * 256 + 0.5f);
}

Pixel Premultiplied(Color color) {
    const auto byte = [&](float channel) {
        return static_cast<Pixel>(Clamp01(channel) * Clamp01(color.a) * 255 + 0.5f);
    };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

/// Applies a style's flash and tint to premultiplied pixels.
class Shader {
public:
    explicit Shader(const DrawStyle& style)
        : _flash(Premultiplied(style.flash.WithAlpha(1))),
          _flashShare(Share(style.flash.a)),
          _alpha(Share(style.tint.a)),
          _red(Share(style.tint.r * Clamp01(style.tint.a))),
          _green(Share(style.tint.g * Clamp01(style.tint.a))),
          _blue(Share(style.tint.b * Clamp01(style.tint.a))) {}

    bool IsPlain() const { return _flashShare == 0 && _alpha + _red + _green + _blue == 4 * 256; }

    void Apply(Pixel* pixels, int count) const {
        if (_flashShare) {
            for (int i = 0; i < count; ++i)
                pixels[i] = Mixed(pixels[i], Scaled(_flash, (pixels[i] >> 24) + 1), _flashShare);
        }
        for (int i = 0; i < count; ++i) {
            const Pixel p = pixels[i];
            pixels[i] = (p >> 24) * _alpha >> 8 << 24 | (p >> 16 & 255) * _red >> 8 << 16 |
                        (p >> 8 & 255) * _green >> 8 << 8 | (p & 255) * _blue >> 8;
        }
    }

private:
    Pixel _flash, _flashShare, _alpha, _red, _green, _blue;
};

void BlendRow(Pixel* __restrict target, const Pixel* __restrict source, int count) {
    for (int i = 0; i < count; ++i) target[i] = Over(source[i], target[i]);
}

/// Narrows [first, last) to the steps at which `start + step * slope` lies in [0, limit).
void Narrow(float start, float slope, float limit, int& first, int& last) {
    if (std::abs(slope) < 1e-9f) {
        if (start < 0 || start >= limit) last = first;
        return;
    }
    const auto [low, high] = std::minmax({-start / slope, (limit - start) / slope});
    first = std::max(first, CeilToInt(low));
    last = std::min(last, CeilToInt(high));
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
          _scratch(width) {}

    Vec2 Size() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    void Fill(const PixelBox& box, Color color) override {
        const Pixel pixel = Premultiplied(color);
        const int count = box.Width();
        for (int y = box.top; y < box.bottom; ++y) {
            Pixel* row = Row(y) + box.left;
            if (pixel >> 24 == 255) {
                std::fill_n(row, count, pixel);
            } else {
                for (int x = 0; x < count; ++x) row[x] = Over(pixel, row[x]);
            }
        }
    }

    void Draw(Texture::Data& texture, const PixelBox& source, const Affine& placement, const DrawStyle& style,
              const PixelBox& clip) override {
        // How far its corners stray from those of an upright copy, in pixels.
        const float width = static_cast<float>(source.Width()), height = static_cast<float>(source.Height());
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
            std::transform(Row(y), Row(y) + _width, &picture.At(0, y), [](Pixel pixel) { return pixel | 0xff000000; });
        }
        return picture;
    }

    void WritePixels(const Bitmap& picture) override {
        for (int y = 0; y < _height; ++y) std::copy_n(picture.pixels.data() + y * _width, _width, Row(y));
    }

private:
    Pixel* Row(int y) const { return _pixels + static_cast<std::size_t>(y) * _pitch; }

    void Copy(const Texture::Data& texture, const PixelBox& source, const Affine& placement, const Shader& shader,
              const PixelBox& clip) {
        const bool mirrored = placement.xAxis.x < 0, plain = shader.IsPlain();
        const int originX = FloorToInt(placement.origin.x + 0.5f), originY = FloorToInt(placement.origin.y + 0.5f);
        // The texture's columns that land inside the clip.
        const int first = source.left + std::max(0, mirrored ? originX - clip.right : clip.left - originX);
        const int last = std::min(source.right, source.left + (mirrored ? originX - clip.left : clip.right - originX));

        for (int y = std::max(clip.top, originY); y < std::min(clip.bottom, originY + source.Height()); ++y) {
            const int textureY = source.top + y - originY;
            const Pixel* row = texture.bitmap.pixels.data() + static_cast<std::size_t>(textureY) * texture.bitmap.width;
            const auto* run = texture.runs.data() + texture.firstRun[textureY];
            const auto* end = texture.runs.data() + texture.firstRun[textureY + 1];
            for (; run != end; ++run) {
                const int from = std::max(run->start, first), count = std::min(run->end, last) - from;
                if (count <= 0) continue;
                const Pixel* pixels = row + from;
                if (mirrored || !plain) {
                    mirrored ? std::reverse_copy(pixels, pixels + count, _scratch.data())
                             : std::copy_n(pixels, count, _scratch.data());
                    if (!plain) shader.Apply(_scratch.data(), count);
                    pixels = _scratch.data();
                }
                Pixel* target = Row(y) + originX + (mirrored ? source.left - from - count : from - source.left);
                if (run->opaque && plain) {
                    std::memcpy(target, pixels, count * sizeof(Pixel));
                } else {
                    BlendRow(target, pixels, count);
                }
            }
        }
    }

    /// Bilinear filtering, in 16.16 fixed point, that repeats the source's outermost pixels.
    void Resample(const Bitmap& bitmap, const PixelBox& source, const Affine& placement, const Shader& shader,
                  const PixelBox& clip) {
        const Vec2 size{static_cast<float>(source.Width()), static_cast<float>(source.Height())};
        const PixelBox box = PixelBox::Of(placement.Bounds(Rect::Between({}, size))).Within(clip);
        const Affine inverse = placement.Inverse();
        const auto fixed = [](float value) { return static_cast<int>(Clamp(value, -16000.f, 16000.f) * 65536); };
        const int stepU = fixed(inverse.xAxis.x), stepV = fixed(inverse.xAxis.y);
        const int lastU = (source.Width() - 1) << 16, lastV = (source.Height() - 1) << 16;
        const int pitch = bitmap.width;
        const Pixel* corner = bitmap.pixels.data() + static_cast<std::size_t>(source.top) * pitch + source.left;

        for (int y = box.top; y < box.bottom; ++y) {
            const Vec2 start = inverse * Vec2{box.left + 0.5f, y + 0.5f};
            int first = 0, last = box.Width();
            Narrow(start.x, inverse.xAxis.x, size.x, first, last);
            Narrow(start.y, inverse.xAxis.y, size.y, first, last);
            if (first >= last) continue;

            int u = fixed(start.x + inverse.xAxis.x * first - 0.5f),
                v = fixed(start.y + inverse.xAxis.y * first - 0.5f);
            Pixel* samples = _scratch.data();
            const int count = last - first;
            for (int i = 0; i < count; ++i, u += stepU, v += stepV) {
                const int x = std::clamp(u, 0, lastU), row = std::clamp(v, 0, lastV);
                const Pixel* upper = corner + (row >> 16) * pitch + (x >> 16);
                const Pixel* lower = row < lastV ? upper + pitch : upper;
                const int right = x < lastU;
                const Pixel a = upper[0], b = upper[right], c = lower[0], d = lower[right];
                // Most samples fall inside one flat colour.
                samples[i] = ((a ^ b) | (a ^ c) | (a ^ d)) == 0
                                 ? a
                                 : Mixed(Mixed(a, b, x >> 8 & 255), Mixed(c, d, x >> 8 & 255), row >> 8 & 255);
            }
            if (!shader.IsPlain()) shader.Apply(samples, count);
            BlendRow(Row(y) + box.left + first, samples, count);
        }
    }

    std::vector<Pixel> _own;
    Pixel* _pixels;
    int _width, _height, _pitch;
    std::vector<Pixel> _scratch;
};

}  // namespace

std::unique_ptr<Canvas::Backend> MakeSoftwareBackend(int width, int height, std::uint32_t* pixels, int pitch) {
    return std::make_unique<SoftwareBackend>(width, height, pixels, pitch);
}

}  // namespace engine
