/*
 * Draws a canvas with an SDL renderer. Draw sends a texture's bitmap to the renderer on first use,
 * keeps the copy with the texture and draws it as two triangles, with a second pass in white for a
 * flash. FilterRows instead reads the picture back, changes it in memory and lays it over the old
 * one. Failed drawing is logged and skipped, while ReadPixels throws. Canvas::Shortcoming tells
 * beforehand whether a renderer can blend as this needs.
 */
#include <SDL.h>

#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/canvas_backend.h"

namespace engine {
namespace {

/// Textures hold premultiplied colours, as the software backend's do, so that filtering leaves no dark fringes.
const SDL_BlendMode Premultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

SDL_Color ToSdl(Color color) {
    // Clamping comes first, so a channel of 1.5 gives 255 instead of a value that does not fit a
    // byte.
    const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect ToSdl(const PixelBox& box) {
    return {box.left, box.top, box.Width(), box.Height()};
}

/// A texture's copies on the graphics card. The renderer frees them itself if it ends first.
struct Upload {
    ~Upload() {
        // Once the backend has ended, its renderer may be gone and the textures with it, so the
        // pointers must not be used.
        if (renderer.expired()) return;
        for (SDL_Texture* texture : {picture, silhouette}) {
            if (texture) SDL_DestroyTexture(texture);
        }
    }

    // Watches the backend's _alive without owning anything.
    std::weak_ptr<void> renderer;
    SDL_Texture* picture = nullptr;
    /// All white, for flashes.
    SDL_Texture* silhouette = nullptr;
};

class AcceleratedBackend : public Canvas::Backend {
public:
    /// The renderer has no `Canvas::Shortcoming`.
    explicit AcceleratedBackend(SDL_Renderer* renderer) : _renderer(renderer) {
        // This mode is for Fill, whose colours are not premultiplied. Textures carry their own
        // mode, set in Send.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    Vec2 Size() const override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(_renderer, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void Fill(const PixelBox& box, Color color) override {
        const SDL_Color c = ToSdl(color);
        const SDL_Rect area = ToSdl(box);
        // Draw leaves its clip set on the renderer, which would cut this rectangle off.
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        if (SDL_RenderFillRect(_renderer, &area) != 0) Complain("Cannot fill a rectangle");
    }

    void Draw(Texture::Data& texture, const PixelBox& source, const Affine& placement, const DrawStyle& style,
              const PixelBox& clip) override {
        auto* upload = static_cast<Upload*>(texture.uploaded.get());
        // An expired upload belongs to a backend that has ended. Replacing it is enough, since its
        // destructor then frees nothing.
        if (!upload || upload->renderer.expired()) {
            texture.uploaded = std::make_shared<Upload>();
            upload = static_cast<Upload*>(texture.uploaded.get());
            upload->renderer = _alive;
            // The bitmap is sent once, so later changes to its pixels do not show while this
            // upload is kept. If sending fails, the picture stays null and DrawQuad skips it,
            // without a new attempt on every frame.
            upload->picture = Send(texture.bitmap);
        }
        const SDL_Rect area = ToSdl(clip);
        SDL_RenderSetClipRect(_renderer, &area);
        DrawQuad(upload->picture, texture.bitmap, source, placement, style.tint);
        if (!(style.flash.a > 0)) return;

        // Made at the first flash, so textures that never flash need no second copy.
        if (!upload->silhouette) {
            Bitmap white = texture.bitmap;
            // Copies the alpha into all four channels, which is white in premultiplied form:
            // 0x80123456 becomes 0x80808080. Soft edges stay soft.
            for (std::uint32_t& pixel : white.pixels) pixel = (pixel >> 24) * 0x01010101;
            upload->silhouette = Send(white);
        }
        // Multiplied by the tint, so that a half faded picture gets a half faded flash.
        DrawQuad(upload->silhouette, texture.bitmap, source, placement, style.flash * style.tint);
    }

    Bitmap ReadPixels() const override {
        Bitmap picture;
        if (!Read(picture)) throw std::runtime_error(fmt::format("Cannot read the picture: {}", SDL_GetError()));
        return picture;
    }

    void FilterRows(const RowFilter& filter) override {
        // A picture that could not be read is left as it is, rather than covered by an empty one.
        Bitmap picture;
        if (!Read(picture)) return Complain("Cannot read the picture back to filter it");
        // The filter changes each row in place.
        for (int y = 0; y < picture.height; ++y) filter({&picture.At(0, y), static_cast<std::size_t>(picture.width)});
        SDL_Texture* texture = Send(picture);
        if (!texture) return;
        SDL_RenderSetClipRect(_renderer, nullptr);
        // With no rectangles given, the texture covers the whole output. Read has made it opaque,
        // so it replaces what was there instead of blending with it.
        if (SDL_RenderCopy(_renderer, texture, nullptr, nullptr) != 0) Complain("Cannot draw the filtered picture");
        SDL_DestroyTexture(texture);
    }

private:
    bool Read(Bitmap& picture) const {
        picture = Bitmap(ToInt(Size().x), ToInt(Size().y));
        // The last argument is the length of a row in bytes, at four bytes a pixel.
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                                 picture.width * 4) != 0) {
            return false;
        }
        // The alpha read back need not be full, but the finished picture counts as opaque, and
        // FilterRows relies on that.
        for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;
        return true;
    }

    /// Null, and said once, when the renderer refuses it. Drawn without its blend mode, it would show as a black box.
    SDL_Texture* Send(const Bitmap& bitmap) const {
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height);
        if (!texture) {
            Complain(fmt::format("Cannot make a texture of {} x {}", bitmap.width, bitmap.height));
            return nullptr;
        }
        // Both calls must succeed, or the texture is given up and the caller gets null.
        if (SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0 ||
            SDL_SetTextureBlendMode(texture, Premultiplied) != 0) {
            Complain("Cannot fill a texture or set how it blends");
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        // Nearest sampling still draws, if less smoothly.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    /// Each kind of failure is logged the first time only, since it would otherwise come again every frame.
    void Complain(const std::string& what) const {
        // The key leaves out SDL's own message, so a failure whose details vary is still logged
        // once. A message with a size in it counts anew for each size.
        if (_complaints.insert(what).second) Log::Warning(fmt::format("{}: {}", what, SDL_GetError()));
    }

    void DrawQuad(SDL_Texture* texture, const Bitmap& bitmap, const PixelBox& source, Affine placement,
                  Color tint) const {
        if (!texture) return;
        // On whole pixels, an upright copy stays sharp.
        if (std::abs(std::abs(placement.xAxis.x) - 1) < 1e-4f && std::abs(placement.yAxis.y - 1) < 1e-4f) {
            // The x axis may also point backwards, so mirrored pictures are aligned too. Adding a
            // half and rounding down treats both sides of zero alike: 10.6 goes to 11 and -0.5 to
            // 0.
            placement.origin = {std::floor(placement.origin.x + 0.5f), std::floor(placement.origin.y + 0.5f)};
        }
        // The texture is premultiplied, so the tint must be as well: (1, 0.5, 0) at alpha 0.5
        // becomes (0.5, 0.25, 0) at 0.5.
        const SDL_Color color = ToSdl(tint * Color{tint.a, tint.a, tint.a, 1});
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            // The corners run left to right, then top to bottom. A source of 16 by 8 gives (0, 0),
            // (16, 0), (0, 8) and (16, 8).
            const Vec2 local{static_cast<float>(i % 2 * source.Width()), static_cast<float>(i / 2 * source.Height())};
            const Vec2 at = placement * local;
            // Texture coordinates are shares of the whole bitmap: a source from 32 to 48 in a
            // bitmap 64 wide runs from 0.5 to 0.75.
            corners[i] = {
                {at.x, at.y}, color, {(source.left + local.x) / bitmap.width, (source.top + local.y) / bitmap.height}};
        }
        // The two triangles share the diagonal between corners 1 and 2.
        constexpr int Triangles[] = {0, 1, 2, 2, 1, 3};
        if (SDL_RenderGeometry(_renderer, texture, corners, 4, Triangles, 6) != 0) Complain("Cannot draw a texture");
    }

    // Not owned: the backend does not destroy it, so it must last as long as the backend draws.
    SDL_Renderer* _renderer;
    // Its lifetime is what counts, not its value. When the backend ends, every Upload that watches
    // it expires.
    std::shared_ptr<void> _alive = std::make_shared<bool>();
    // Mutable, since const methods such as DrawQuad and Send complain too.
    mutable std::set<std::string> _complaints;
};

}  // namespace

// Returns an empty string if the renderer will do, and otherwise the reason why not. It tries both
// ways of blending that the backend uses, the one for fills and the one for textures, and leaves
// the renderer's draw blend mode set.
std::string Canvas::Shortcoming(SDL_Renderer* renderer) {
    if (SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND) != 0) {
        return fmt::format("cannot blend what it fills: {}", SDL_GetError());
    }
    // A texture tells whether its blend mode can be had. SDL's own software renderer, for one, cannot have ours.
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return fmt::format("cannot make a texture: {}", SDL_GetError());
    const bool blends = SDL_SetTextureBlendMode(probe, Premultiplied) == 0;
    SDL_DestroyTexture(probe);
    if (!blends) return fmt::format("cannot blend premultiplied colours: {}", SDL_GetError());
    return {};
}

std::unique_ptr<Canvas::Backend> MakeAcceleratedBackend(SDL_Renderer* renderer) {
    return std::make_unique<AcceleratedBackend>(renderer);
}

}  // namespace engine
