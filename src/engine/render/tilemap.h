#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// One layer of one-unit tiles, named by its object. Content gives "rows" from the top down, the "origin" of their
/// lower left cell, and "tiles": the tile set for each character that belongs to this layer (null for one that is not
/// drawn). A layer without rows reads its parent's, so one picture of characters can hold all of a scene's layers. A
/// "solid" layer gets colliders.
class Tilemap : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;

    /// The lowest cell of its bounds, and the one just past the highest.
    Cell MinCell() const { return _origin; }
    Cell MaxCell() const { return _origin + Cell{_width, static_cast<int>(_rows.size())}; }
    bool HasTile(Cell cell) const { return TileAt(cell) != 0; }

protected:
    void Install() override;

private:
    /// The cell's character, or 0 if it is not of this layer.
    char TileAt(Cell cell) const;
    unsigned OpenSides(Cell cell) const;
    const Sprite::Raster& TileImage(Cell cell, int pixels);
    void AddColliders();

    std::vector<std::string> _rows;
    Cell _origin;
    int _width = 0;
    bool _solid = false;
    OrderedMap<std::string, Sprite*> _tiles;
    std::array<bool, 256> _belongs{};
    /// Each look that a cell can have, composed once for the size it is shown at.
    std::map<unsigned, Sprite::Raster> _images;
    int _imagePixels = 0;
};

/// Holds the "rows" and "origin" that the `Tilemap`s of its children share.
class TileGrid : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> rows;
    Cell origin;
};

}  // namespace engine
