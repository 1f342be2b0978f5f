#include "engine/render/sprite.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/core/worker.h"

namespace engine {
namespace {

/// In drawn frames: how often unused rasters are looked for, and how long they are kept. Small ones stay longer, so
/// that a spell's effect is still there at its next cast.
constexpr unsigned TrimInterval = 60, LargeKeptFrames = 120, SmallKeptFrames = 3600;
constexpr int LargePixels = 100'000;
constexpr int LargestSide = 8192, MostBands = 4;
unsigned drawnFrames = 0;

std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

std::optional<Vec2> ReadPivot(pugi::xml_node node) {
    Vec2 point;
    std::istringstream text(node.attribute("data-pivot").value());
    return text >> point.x >> point.y ? std::optional(point) : std::nullopt;
}

pugi::xml_node FindUndrawable(pugi::xml_node root) {
    static const std::set<std::string_view> Undrawable{"use", "text", "clipPath", "mask", "filter", "style", "image"};
    return root.find_node([](pugi::xml_node node) { return Undrawable.contains(node.name()); });
}

/// Clear pixels to draw on, or none when the size cannot be drawn.
Bitmap Blank(int width, int height) {
    return width < 1 || height < 1 || width > LargestSide || height > LargestSide ? Bitmap() : Bitmap(width, height);
}

/// Draws `body`, which comes from `Sprite::Body`, on `bitmap`; `shown` is how much of the view box, from its corner,
/// the pixels cover. It uses no sprite, so that it may run on any thread.
Bitmap Render(const std::string& body, Rect viewBox, Bitmap bitmap, Vec2 shown, bool sideBySide = true) {
    const int width = bitmap.width, height = bitmap.height;
    if (width < 1 || height < 1) return bitmap;
    const auto renderRows = [&](int top, int bottom) {
        const float unitsPerRow = shown.y / height;
        const std::string svg = fmt::format(
            R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", width, bottom - top,
            viewBox.x, viewBox.y + top * unitsPerRow, shown.x, (bottom - top) * unitsPerRow, body);
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* rows = IMG_LoadSVG_RW(stream);
        SDL_RWclose(stream);
        if (rows && rows->w == width && rows->h == bottom - top) {
            SDL_ConvertPixels(width, bottom - top, rows->format->format, rows->pixels, rows->pitch,
                              SDL_PIXELFORMAT_ARGB8888, &bitmap.At(0, top), width * 4);
        }
        SDL_FreeSurface(rows);
    };
    // A backdrop or a map would hold up the frame, so it is drawn in bands, side by side. Where nothing waits for it,
    // one band after the other needs less memory at once.
    const int bands = Clamp(width * height / LargePixels, 1, std::min(height, MostBands));
    if (!sideBySide) {
        for (int band = 0; band < bands; ++band) renderRows(height * band / bands, height * (band + 1) / bands);
        return bitmap;
    }
    {
        std::vector<std::jthread> others;
        for (int band = 1; band < bands; ++band) {
            others.emplace_back(renderRows, height * band / bands, height * (band + 1) / bands);
        }
        renderRows(0, height / bands);
    }
    return bitmap;
}

}  // namespace

Sprite::Raster Sprite::Trimmed(const Bitmap& bitmap) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y) >> 24 == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (right == 0) return {};
    // A clear rim keeps the edge soft when the piece is turned.
    Bitmap trimmed(right - left + 2, bottom - top + 2);
    for (int y = top; y < bottom; ++y) {
        std::copy_n(bitmap.pixels.data() + y * bitmap.width + left, right - left, &trimmed.At(1, y - top + 1));
    }
    return {std::make_shared<Texture>(std::move(trimmed)), {left - 1.f, top - 1.f}};
}

struct Sprite::Cache {
    struct Entry {
        int piece;
        /// Pixels to the SVG unit for a trimmed raster; otherwise 0, and the size in pixels.
        float scale;
        int width, height;
        Raster raster;
        unsigned lastUsed = 0;
        /// Prepared and not asked for since, so that it is there when it is.
        bool kept = false;
    };

    static bool IsWhole(const Entry& entry, int width, int height) {
        return entry.piece < 0 && entry.scale == 0 && entry.width == width && entry.height == height;
    }

    Cache() { all.insert(this); }
    ~Cache() { all.erase(this); }

    template <class Make>
    const Raster& Get(int piece, float scale, int width, int height, Make make) {
        auto entry = std::ranges::find_if(entries, [&](const Entry& e) {
            return e.piece == piece && e.scale == scale && e.width == width && e.height == height;
        });
        if (entry == entries.end()) entry = entries.insert(entry, {piece, scale, width, height, make()});
        entry->lastUsed = drawnFrames;
        entry->kept = false;
        return entry->raster;
    }

    static inline std::set<Cache*> all;
    std::vector<Entry> entries;
    /// The size that `Prepare` is making, while it is on its way.
    std::optional<std::pair<int, int>> preparing;
};

Sprite::Sprite(const std::string& file, const std::string& svg) : _cache(std::make_shared<Cache>()) {
    const auto fail = [&](std::ptrdiff_t offset, const std::string& problem) {
        const auto line = 1 + std::count(svg.begin(), svg.begin() + Clamp<std::ptrdiff_t>(offset, 0, svg.size()), '\n');
        throw ContentError(fmt::format("{}:{}: {}", file, line, problem));
    };
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result)
        fail(result.offset, result.description());
    const pugi::xml_node root = document.child("svg");
    std::istringstream viewBox(root.attribute("viewBox").value());
    if (!(viewBox >> _viewBox.x >> _viewBox.y >> _viewBox.width >> _viewBox.height) || _viewBox.IsEmpty()) {
        fail(0, "expected an <svg> with a viewBox");
    }
    if (const auto node = FindUndrawable(root))
        fail(node.offset_debug(), fmt::format("<{}> cannot be drawn", node.name()));
    _pivot = ReadPivot(root).value_or(_viewBox.Center());
    _below = Color::Parse(root.attribute("data-below").value());

    static const std::set<std::string_view> Geometry{"viewBox", "width", "height", "preserveAspectRatio"};
    for (const auto& attribute : root.attributes()) {
        if (!Geometry.contains(attribute.name()))
            _header += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
    }
    _header += ">";

    std::vector<pugi::xml_node> nodes;
    for (const pugi::xml_node node : root.children()) {
        if (node.name() == std::string_view("defs")) {
            _header += Markup(node);
        } else if (node.name() == std::string_view("g") && node.attribute("id")) {
            _pieces.push_back({.id = node.attribute("id").value(), .hidden = node.attribute("data-hidden").as_bool()});
            _pieceMarkup.push_back(node.first_child() ? Markup(node) : "");
            nodes.push_back(node);
        } else {
            // What lies between pieces is a piece that no clip can name.
            if (_pieces.empty() || !_pieces.back().id.empty()) {
                _pieces.emplace_back();
                _pieceMarkup.emplace_back();
                nodes.emplace_back();
            }
            _pieceMarkup.back() += Markup(node);
        }
    }

    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const std::string parent = nodes[i].attribute("data-parent").value();
        if (parent.empty()) continue;
        const auto found = std::ranges::find(_pieces, parent, &Piece::id);
        if (found == _pieces.end()) fail(nodes[i].offset_debug(), fmt::format("there is no piece \"{}\"", parent));
        _pieces[i].parent = static_cast<int>(found - _pieces.begin());
    }
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        std::optional<Vec2> pivot;
        std::size_t depth = 0;
        for (int at = static_cast<int>(i); at >= 0; at = _pieces[at].parent) {
            if (++depth > _pieces.size()) fail(nodes[i].offset_debug(), "the piece follows itself");
            if (!pivot) pivot = ReadPivot(nodes[at]);
        }
        _pieces[i].pivot = pivot.value_or(_pivot);
    }
}

Sprite::~Sprite() = default;

std::string Sprite::Body(int piece) const {
    std::string body = _header;
    for (int i = 0; i < static_cast<int>(_pieces.size()); ++i) {
        if (i == piece || (piece < 0 && !_pieces[i].hidden)) body += _pieceMarkup[i];
    }
    return body + "</svg>";
}

Bitmap Sprite::Rasterize(int piece, int width, int height) const {
    return engine::Render(Body(piece), _viewBox, Blank(width, height), Size());
}

std::shared_ptr<Texture> Sprite::TextureAt(int width, int height) const {
    return _cache
        ->Get(-1, 0, width, height, [&] { return Raster{std::make_shared<Texture>(Rasterize(-1, width, height))}; })
        .texture;
}

Sprite::Raster Sprite::RasterAt(int piece, float scale) const {
    if (piece >= 0 && _pieceMarkup[piece].empty()) return {};
    return _cache->Get(piece, scale, 0, 0, [&] {
        const int width = CeilToInt(Size().x * scale), height = CeilToInt(Size().y * scale);
        return Trimmed(engine::Render(Body(piece), _viewBox, Blank(width, height), {width / scale, height / scale}));
    });
}

void Sprite::Prepare(Worker& worker, const Object* owner, int width, int height) const {
    for (Cache::Entry& entry : _cache->entries) entry.kept = Cache::IsWhole(entry, width, height);
    if (std::ranges::any_of(_cache->entries, [&](const Cache::Entry& e) { return e.kept; })) return;
    if (_cache->preparing == std::pair(width, height)) return;
    _cache->preparing = {width, height};
    worker.Run(
        owner,
        // The pixels are taken here, where memory that the game has let go of can be used again.
        [body = Body(-1), viewBox = _viewBox, bitmap = Blank(width, height)]() mutable {
            return Render(body, viewBox, std::move(bitmap), viewBox.Size(), false);
        },
        [cache = std::weak_ptr(_cache), width, height](Bitmap bitmap) {
            const auto live = cache.lock();
            if (!live || live->preparing != std::pair(width, height)) return;  // Gone, or another size asked for since.
            live->preparing.reset();
            auto texture = std::make_shared<Texture>(std::move(bitmap));
            live->Get(-1, 0, width, height, [&] { return Raster{std::move(texture)}; });
            for (Cache::Entry& entry : live->entries) entry.kept = Cache::IsWhole(entry, width, height);
        });
}

void Sprite::TrimCaches() {
    if (++drawnFrames % TrimInterval != 0) return;
    for (Cache* cache : Cache::all) {
        std::erase_if(cache->entries, [](const Cache::Entry& entry) {
            if (entry.kept) return false;
            const auto& texture = entry.raster.texture;
            const bool large = texture && texture->Width() * texture->Height() > LargePixels;
            return drawnFrames - entry.lastUsed > (large ? LargeKeptFrames : SmallKeptFrames);
        });
    }
}

}  // namespace engine
