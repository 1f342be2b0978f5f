/*
 * Opens the typeface through SDL_ttf, measures single lines of text and turns them into bitmaps.
 * Fonts are made on first request and shared from one table, and each remembers the widths it has
 * measured. For rendering, the library draws white glyphs whose alpha is their coverage; these are
 * then coloured and, if an outline is wanted, laid over a grown copy of themselves.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/truetype/lato/";
/// Enough for every text on screen; a face that has measured more forgets them all rather than grow without end.
constexpr std::size_t RememberedWidths = 1024;

// Together with std::equal_to<>, this lets the table be searched by a string_view without building
// a string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// The glyphs' coverage in one colour.
void Paint(Bitmap& bitmap, Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
    const std::uint32_t rgb = byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b), alpha = byte(color.a);
    // Only the old alpha matters; the old colour is replaced. Coverage 128 in a colour of alpha
    // 128 gives 64.
    for (std::uint32_t& pixel : bitmap.pixels) pixel = (pixel >> 24) * alpha / 255 << 24 | rgb;
}

/// The glyphs grown by a round pen.
Bitmap Grown(const Bitmap& glyphs, int radius) {
    Bitmap grown(glyphs.width + 2 * radius, glyphs.height + 2 * radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The pen's weight runs from 0 to 256 and falls off over its last pixel, which smooths
            // the rim. At radius 1 the four sides weigh 256 and the corners 149.
            const auto pen = static_cast<std::uint32_t>(Clamp01(radius + 1.f - std::hypot(1.f * dx, 1.f * dy)) * 256);
            for (int y = 0; pen > 0 && y < glyphs.height; ++y) {
                const std::uint32_t* source = glyphs.pixels.data() + y * glyphs.width;
                std::uint32_t* target = &grown.At(radius + dx, y + radius + dy);
                // The strongest coverage wins, since adding overlapping copies would overflow.
                // Only alpha is written, so the result still has to be painted.
                for (int x = 0; x < glyphs.width; ++x)
                    target[x] = std::max(target[x], (source[x] >> 24) * pen >> 8 << 24);
            }
        }
    }
    return grown;
}

}  // namespace

struct Font::Face {
    TTF_Font* font;
    /// Shaping a text costs more than drawing it, and the same texts are measured in every frame.
    std::unordered_map<std::string, float, TextHash, std::equal_to<>> widths;
};

Font::Font(FontWeight weight, int pixelSize) {
    const std::string file =
        std::string(FontFolder) + (weight == FontWeight::Black ? "Lato-Black.ttf" : "Lato-Bold.ttf");
    // A failed start of the library and a missing file both end in the error below.
    TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (!font) throw FileError("Cannot open " + file + "; is the package fonts-lato installed?");
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _face = std::make_unique<Face>(Face{font, {}});
}

Font::~Font() {
    TTF_CloseFont(_face->font);
}

const Font& Font::Get(FontWeight weight, int pixelSize) {
    static std::map<std::pair<FontWeight, int>, std::unique_ptr<Font>> fonts;
    // Clamped before the lookup, so sizes 0 and 1 share one font.
    pixelSize = Clamp(pixelSize, 1, 512);
    auto& font = fonts[{weight, pixelSize}];
    // If opening throws, the entry stays null and the next call tries again.
    if (!font) font.reset(new Font(weight, pixelSize));
    return *font;
}

float Font::Ascent() const {
    return static_cast<float>(TTF_FontAscent(_face->font));
}

float Font::LineHeight() const {
    return static_cast<float>(TTF_FontHeight(_face->font));
}

float Font::Measure(std::string_view text) const {
    if (text.empty()) return 0;
    auto& widths = _face->widths;
    if (const auto known = widths.find(text); known != widths.end()) return known->second;
    // Emptied before the insertion, so the table never holds more than the limit.
    if (widths.size() >= RememberedWidths) widths.clear();
    int width = 0;
    // The library needs a terminated string, which a view does not promise. The copy then becomes
    // the key.
    std::string copy(text);
    TTF_SizeUTF8(_face->font, copy.c_str(), &width, nullptr);
    return widths.emplace(std::move(copy), static_cast<float>(width)).first->second;
}

Bitmap Font::Render(std::string_view text, Color color, int outline, Color outlineColor) const {
    if (text.empty()) return {};
    Bitmap glyphs = TakeSurface(TTF_RenderUTF8_Blended(_face->font, std::string(text).c_str(), {255, 255, 255, 255}));
    if (outline <= 0) {
        Paint(glyphs, color);
        return glyphs;
    }
    Paint(glyphs, color);
    return Outlined(glyphs, outline, outlineColor);
}

Bitmap Font::Outlined(const Bitmap& line, int outline, Color outlineColor) {
    Bitmap outlined = Grown(line, outline);
    Paint(outlined, outlineColor);
    // The offset centres the line on its grown copy: with an outline of 2, a line of 40 by 20 sits
    // at (2, 2) in 44 by 24.
    outlined.Blend(line, outline, outline);
    return outlined;
}

}  // namespace engine
