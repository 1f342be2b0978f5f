#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/canvas.h"

namespace engine {

class Object;
class Worker;

/// An SVG drawing, whole or as the pieces of a cut-out (docs/art.md). It is rasterised when first shown at a size.
class Sprite : public Asset {
public:
    static constexpr float UnitsPerTile = 100;

    struct Piece {
        std::string id;
        Vec2 pivot;
        /// The index of the piece that it follows, or -1.
        int parent = -1;
        bool hidden = false;
    };

    /// A rasterised piece, cut down to what it covers.
    struct Raster {
        /// Null when it covers nothing.
        std::shared_ptr<Texture> texture;
        /// The texture's top left, in pixels from the view box's.
        Vec2 offset;
    };

    Sprite(const std::string& file, const std::string& svg);
    ~Sprite() override;

    /// In SVG units, like the pivot.
    const Rect& ViewBox() const { return _viewBox; }
    Vec2 Size() const { return _viewBox.Size(); }
    Vec2 Pivot() const { return _pivot; }
    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// The colour in which a backdrop continues downwards.
    const std::optional<Color>& Below() const { return _below; }

    /// The whole drawing stretched to that many pixels. Cached while it keeps being asked for: ask each time you draw.
    std::shared_ptr<Texture> TextureAt(int width, int height) const;
    /// One piece, or the whole for -1, at that many pixels to the SVG unit. Cached likewise.
    Raster RasterAt(int piece, float scale) const;
    /// Makes the whole drawing at that size on `worker`, for a large one that is about to be shown, and keeps it until
    /// it is next asked for, in place of any size prepared before. It comes in a later frame unless `owner` has gone.
    void Prepare(Worker& worker, const Object* owner, int width, int height) const;
    /// Not cached.
    Bitmap Rasterize(int piece, int width, int height) const;

    static Raster Trimmed(const Bitmap& bitmap);
    /// Forgets the rasters that have not been drawn lately. The runtime calls it once a drawn frame.
    static void TrimCaches();

private:
    struct Cache;

    /// The markup of one piece, or of all that are not hidden for -1, closed by the end of the `<svg>`.
    std::string Body(int piece) const;

    /// What follows the size in the opening tag, with the shared definitions.
    std::string _header;
    std::vector<std::string> _pieceMarkup;
    std::vector<Piece> _pieces;
    Rect _viewBox;
    Vec2 _pivot;
    std::optional<Color> _below;
    /// Shared with the results of `Prepare` that are on their way.
    std::shared_ptr<Cache> _cache;
};

}  // namespace engine
