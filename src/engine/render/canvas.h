#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/maths.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Pixels in memory, row by row from the top, as 0xAARRGGBB without premultiplied alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Blends another bitmap over this one with its top left at (x, y).
    void Blend(const Bitmap& over, int x, int y);
    /// Throws `FileError`.
    void SavePng(const std::string& path) const;
};

/// A bitmap made ready for drawing. It may be made before, and outlive, any canvas.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    int Width() const;
    int Height() const;
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    struct Data;

private:
    friend class Canvas;
    std::unique_ptr<Data> _data;
};

struct DrawStyle {
    /// Multiplies the texture, alpha included.
    Color tint;
    /// Replaces the texture's colours by as much as its alpha says.
    Color flash{1, 1, 1, 0};
    /// The part of the texture to draw, in its pixels; all of it when empty.
    std::optional<Rect> source;
};

using RowFilter = std::function<void(std::span<std::uint32_t> row)>;

/// Where a frame is drawn. Coordinates are pixels from the top left, y down.
/// Drawing a texture at its own size, upright, is several times cheaper than scaling or turning it.
class Canvas {
public:
    /// Draws into memory.
    Canvas(int width, int height);
    /// Draws through a window's renderer, which must outlive it and have no `Shortcoming`.
    explicit Canvas(SDL_Renderer* renderer);
    /// Draws into a window's surface, which must outlive it.
    explicit Canvas(SDL_Surface* surface);
    ~Canvas();

    /// Why a canvas cannot draw faithfully through the renderer, or nothing when it can.
    static std::string Shortcoming(SDL_Renderer* renderer);

    Vec2 Size() const;

    void Fill(const Rect& area, Color color);
    /// Stretches the texture over the area.
    void Draw(const Texture& texture, const Rect& area, const DrawStyle& style = {});
    /// `placement` maps the texture's pixels (those of `style.source`, from its corner) to the canvas.
    void Draw(const Texture& texture, const Affine& placement, const DrawStyle& style = {});
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);

    /// Limits drawing to the part of the current clip that is inside the area, until the matching pop.
    void PushClip(const Rect& area);
    void PopClip();
    Rect Clip() const;

    Bitmap ReadPixels() const;
    /// Lets the filter change each row of the picture drawn so far.
    void FilterRows(const RowFilter& filter);

    class Backend;

private:
    std::unique_ptr<Backend> _backend;
    std::vector<Rect> _clips;
};

}  // namespace engine
