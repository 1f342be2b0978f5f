#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// A stretch of text in one look. What it leaves unset comes from the label's style.
struct TextSpan {
    std::string text;
    std::optional<std::uint32_t> color;
    std::optional<float> size;  ///< In design pixels.
    float scale = 1;
    bool bold = false;
    bool struck = false;
    bool underlined = false;
};

/// Reads the tags color, size, b, s, u and br. A tag that is left open runs to the end; anything else stays as text.
std::vector<TextSpan> ParseRichText(std::string_view text);

/// The text as it reads, without its tags.
std::string PlainText(std::string_view richText);

/// Where the UTF-8 character after, or before, the one at `index` starts.
std::size_t NextCharacter(std::string_view text, std::size_t index);
std::size_t PreviousCharacter(std::string_view text, std::size_t index);
std::size_t CountCharacters(std::string_view text);

}  // namespace engine::ui
