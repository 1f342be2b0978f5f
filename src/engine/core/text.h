#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// These know only ASCII, whatever the locale.
bool IsSpace(char character);
bool IsBlank(std::string_view text);
std::string_view Trimmed(std::string_view text);
std::string Lowered(std::string_view text);

/// The length of UTF-8 text in UTF-16 units, which is how the limits on names and passwords count.
std::size_t Utf16Length(std::string_view text);

/// Text from outside fit to be shown: each control character, and each byte that is no part of well-formed UTF-8,
/// becomes a space, and what is longer than `maxBytes` is cut at a character's boundary and ends in "...".
std::string Printable(std::string_view text, std::size_t maxBytes);

/// Nothing unless the whole text is one decimal number that fits the type.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace engine
