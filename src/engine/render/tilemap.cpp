/*
 * Draws a grid of characters as tiles and, for a solid layer, covers it with box colliders.
 * Describe fills in the rows, the origin and the characters that belong to the layer, and the rest
 * relies on them. Colliders, open sides and drawing all read cells through TileAt. For each tile
 * in view, Draw has TileImage compose the pieces that suit the cell's open sides, or take the
 * finished image from _images.
 */
#include "engine/render/tilemap.h"

#include "engine/physics/collider.h"

namespace engine {
namespace {

enum Side : unsigned { Top = 1, Bottom = 2, Left = 4, Right = 8 };

/// The sides that must be open for an edge or corner piece to show.
const OrderedMap<std::string, unsigned> EdgePieces{{"top", Top},
                                                   {"bottom", Bottom},
                                                   {"left", Left},
                                                   {"right", Right},
                                                   {"topLeft", Top | Left},
                                                   {"topRight", Top | Right},
                                                   {"bottomLeft", Bottom | Left},
                                                   {"bottomRight", Bottom | Right}};

bool IsFill(const Sprite::Piece& piece) {
    return piece.id.starts_with("fill");
}

}  // namespace

void TileGrid::Describe(Fields& fields) {
    fields.Required("rows", rows);
    fields("origin", origin);
}

void Tilemap::Describe(Fields& fields) {
    Renderer::Describe(fields);
    // Comes before the layer's own fields, so that the shared rows are in place when those are
    // read.
    if (const auto* grid = GetComponentInParent<TileGrid>()) {
        _rows = grid->rows;
        _origin = grid->origin;
    }
    fields("rows", _rows);
    fields("origin", _origin);
    fields("solid", _solid);
    fields.Required("tiles", _tiles);
    for (const auto& [key, tileSet] : _tiles) {
        fields.Check(key.size() == 1, "a tile is named by one character");
        // A character with a null tile set belongs too: it is not drawn, but it collides and
        // closes its neighbours' sides.
        _belongs[static_cast<unsigned char>(key[0])] = true;
    }
    for (const std::string& row : _rows) _width = std::max(_width, static_cast<int>(row.size()));
}

char Tilemap::TileAt(Cell cell) const {
    if (cell.x < _origin.x || cell.y < _origin.y || cell.y >= MaxCell().y || cell.x >= MaxCell().x) return 0;
    // Rows run from the top down while y goes up: with three rows and an origin of 0, y = 2 reads
    // row 0 and y = 0 reads row 2.
    const std::string& row = _rows[MaxCell().y - 1 - cell.y];
    const std::size_t column = cell.x - _origin.x;
    return column < row.size() && _belongs[static_cast<unsigned char>(row[column])] ? row[column] : 0;
}

void Tilemap::Install() {
    if (_solid) AddColliders();
}

void Tilemap::AddColliders() {
    // One box for each run of a row, grown downwards while the row below has the same run.
    std::vector<Rect> boxes;
    for (int y = MaxCell().y - 1; y >= _origin.y; --y) {
        for (int x = _origin.x; x < MaxCell().x; ++x) {
            const int start = x;
            while (HasTile({x, y})) ++x;
            if (x == start) continue;
            const Rect run = Rect::Between(Cell{start, y}.Corner(), Cell{x, y + 1}.Corner());
            // Rows are visited from the top, so a box to grow has its bottom on this run's top.
            // Two rows of "##" at y = 1 and y = 0 become one box, 2 by 2.
            const auto above = std::ranges::find_if(
                boxes, [&](const Rect& box) { return box.x == run.x && box.width == run.width && box.y == run.y + 1; });
            if (above == boxes.end()) {
                boxes.push_back(run);
            } else {
                *above = Rect::Between(run.Min(), above->Max());
            }
        }
    }
    // The boxes lie in world units, but a collider is placed relative to its object.
    for (const Rect& box : boxes) GetObject().AddComponent<BoxCollider>(box.Center() - Position(), box.Size());
}

unsigned Tilemap::OpenSides(Cell cell) const {
    // The map's own sides and floor count as going on, so that no edge shows at the end of the world.
    const auto isOpen = [&](Cell step) {
        const Cell other = cell + step;
        return !HasTile(other) && other.x >= _origin.x && other.x < MaxCell().x && other.y >= _origin.y;
    };
    // A cell open above and to the left gives 1 + 4 = 5, which admits the pieces "top", "left" and
    // "topLeft".
    return isOpen({0, 1}) * Top | isOpen({0, -1}) * Bottom | isOpen({-1, 0}) * Left | isOpen({1, 0}) * Right;
}

const Sprite::Raster& Tilemap::TileImage(Cell cell, int pixels) {
    const char tile = TileAt(cell);
    const unsigned sides = OpenSides(cell);
    const Sprite* tileSet = _tiles.At(std::string(1, tile));
    const auto fills = static_cast<unsigned>(tileSet ? std::ranges::count_if(tileSet->Pieces(), IsFill) : 0);
    // Depends on the cell alone, so that a tile keeps the same fill from frame to frame.
    const unsigned variant = fills ? static_cast<unsigned>(std::hash<Cell>()(cell) * 2654435761u >> 16) % fills : 0;

    if (std::exchange(_imagePixels, pixels) != pixels) _images.clear();
    // The sides take the low four bits and the variant those above: 'a' (97) with variant 2 and
    // sides 5 gives 97 * 65536 + 32 + 5.
    const auto [image, isNew] = _images.try_emplace(static_cast<unsigned char>(tile) << 16 | variant << 4 | sides);
    if (!isNew || !tileSet) return image->second;

    const float scale = pixels / Sprite::UnitsPerTile;
    Bitmap composed(RoundToInt(tileSet->Size().x * scale), RoundToInt(tileSet->Size().y * scale));
    unsigned fill = 0;
    for (int index = 0; const Sprite::Piece& piece : tileSet->Pieces()) {
        const unsigned needed = EdgePieces.GetOr(piece.id);
        // Of the fills only the chosen one is drawn. Another piece needs all its sides open, so
        // one with no bits needed is always drawn.
        if (IsFill(piece) ? fill++ == variant : (sides & needed) == needed) {
            composed.Blend(tileSet->Rasterize(index, composed.width, composed.height), 0, 0);
        }
        ++index;
    }
    image->second = Sprite::Trimmed(composed);
    image->second.offset += tileSet->ViewBox().Min() * scale;
    return image->second;
}

// At 50 pixels per unit the images are made for 52, and at 48 for 48; the small subtraction keeps
// a rounding error from adding four pixels.
void Tilemap::Draw(Canvas& canvas, const View& view) {
    // A multiple of four puts the cell's sides on whole pixels of the image; neighbours overlap by what is left over.
    const int pixels = CeilToInt(view.pixelsPerUnit / 4 - 0.01f) * 4;
    // One cell more on each side, for tiles whose art reaches beyond their cell.
    const Cell low = Cell::At(view.visible.Min()) + Cell{-1, -1}, high = Cell::At(view.visible.Max()) + Cell{1, 1};
    for (int y = high.y; y >= low.y; --y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (!HasTile({x, y})) continue;
            const Sprite::Raster& image = TileImage({x, y}, pixels);
            const Vec2 corner = view.toCanvas * Cell{x, y + 1}.Corner();
            if (image.texture) canvas.Draw(*image.texture, Affine{.origin = corner + image.offset}, {.tint = color});
        }
    }
}

}  // namespace engine
