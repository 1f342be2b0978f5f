#pragma once

#include <optional>

#include "engine/ui/style.h"

// The words of the style language: lengths, colours and lists. Parsers throw UIError at what they cannot read.
namespace engine::ui {

/// The trimmed, non-empty pieces between separators outside parentheses. A space stands for any white space.
std::vector<std::string_view> SplitList(std::string_view text, char separator);
/// What stands between the parentheses when `text` is a call of `function`.
std::optional<std::string_view> Arguments(std::string_view text, std::string_view function);

/// A finite number that is followed by exactly `unit`.
std::optional<float> TryNumber(std::string_view text, std::string_view unit = "");
/// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba() or one of a few names.
std::optional<std::uint32_t> TryColor(std::string_view text);

StyleValue ParseNumber(std::string_view text);
StyleValue ParsePixels(std::string_view text);
/// Pixels or a percentage.
StyleValue ParseOffset(std::string_view text);
/// Pixels, a percentage or auto.
StyleValue ParseLength(std::string_view text);
StyleValue ParseColor(std::string_view text);

}  // namespace engine::ui
