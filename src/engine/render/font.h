#pragma once

#include <string_view>

#include "engine/render/canvas.h"

namespace engine {

enum class FontWeight { Bold, Black };

/// The game's typeface at one size. Texts are UTF-8, on one line.
class Font {
public:
    /// Lives for the rest of the program.
    static const Font& Get(FontWeight weight, int pixelSize);

    float Ascent() const;
    float LineHeight() const;
    float Measure(std::string_view text) const;
    /// The bitmap is `outline` pixels larger than the line on every side.
    Bitmap Render(std::string_view text, Color color, int outline = 0, Color outlineColor = Color::Hex(0x2b1d2a)) const;
    /// A rendered line, `outline` pixels larger on every side, with a ring of that colour around what it covers.
    static Bitmap Outlined(const Bitmap& line, int outline, Color outlineColor = Color::Hex(0x2b1d2a));

    ~Font();

private:
    struct Face;
    Font(FontWeight weight, int pixelSize);
    std::unique_ptr<Face> _face;
};

}  // namespace engine
