#pragma once

#include <memory>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

struct Texture::Data {
    /// A stretch of one row that can be copied, or that must be blended. What lies between runs is clear.
    struct Run {
        int start, end;
        bool opaque;
    };

    /// With premultiplied alpha, and one spare pixel at the end for the filter to read.
    Bitmap bitmap;
    std::vector<Run> runs;
    /// Where each row's runs start, and one more entry for the end of the last.
    std::vector<int> firstRun;
    /// Whatever a backend keeps for this texture.
    std::shared_ptr<void> uploaded;
};

/// A block of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// The nearest whole pixels.
    static PixelBox Of(const Rect& area);
    PixelBox Within(const PixelBox& other) const;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

/// The two primitives from which a canvas draws everything: on the processor, or through a graphics card.
class Canvas::Backend {
public:
    virtual ~Backend() = default;
    virtual Vec2 Size() const = 0;
    virtual void Fill(const PixelBox& box, Color color) = 0;
    virtual void Draw(Texture::Data& texture, const PixelBox& source, const Affine& placement, const DrawStyle& style,
                      const PixelBox& clip) = 0;
    virtual Bitmap ReadPixels() const = 0;
    virtual void FilterRows(const RowFilter& filter) = 0;
};

/// With no pixels given, it owns them. `pitch` is in pixels.
std::unique_ptr<Canvas::Backend> MakeSoftwareBackend(int width, int height, std::uint32_t* pixels, int pitch);
std::unique_ptr<Canvas::Backend> MakeAcceleratedBackend(SDL_Renderer* renderer);

}  // namespace engine
