/*
 * Reads the words of the style language into numbers, colours and StyleValues. The Try functions
 * and the colour helpers return nullopt at text they cannot read; the Parse functions build on
 * them and throw through Expected. SplitList and Arguments return views into the caller's text,
 * which must outlive them.
 */
#include "engine/ui/style_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/text.h"

namespace engine::ui {
namespace {

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
    throw UIError("expected " + std::string(what) + ", not '" + std::string(text) + "'");
}

std::optional<std::uint32_t> HexColor(std::string_view digits) {
    std::string full;
    // Up to four digits count as the short form and each is doubled: `f80` becomes `ff8800`, then
    // gains `ff` as opaque alpha. A length that does not come to eight fails below.
    for (char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "ff";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return rgba;
}

std::optional<std::uint32_t> ChannelColor(std::string_view arguments) {
    auto channels = SplitList(arguments, ',');
    // Both rgb() and rgba() may leave out alpha, which then is 1.
    if (channels.size() == 3) channels.push_back("1");
    if (channels.size() != 4) return std::nullopt;
    std::uint32_t rgba = 0;
    for (int i = 0; i < 4; ++i) {
        const auto value = TryNumber(channels[i]);
        if (!value) return std::nullopt;
        // Alpha runs from 0 to 1 and is scaled to 255. Adding 0.5 rounds, so an alpha of 0.5 gives
        // 128. The clamp must come before the cast, because converting a float that is out of
        // range to an unsigned integer is undefined.
        rgba = rgba << 8 | static_cast<std::uint32_t>(std::clamp(*value * (i == 3 ? 255 : 1) + 0.5f, 0.0f, 255.0f));
    }
    return rgba;
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int depth = 0;
    // Runs one past the end so that the last piece is closed too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            depth += (text[i] == '(') - (text[i] == ')');
            // Nothing splits inside parentheses: at ',', `rgba(1, 2, 3), red` gives two pieces.
            if (depth > 0 || !(separator == ' ' ? IsSpace(text[i]) : text[i] == separator)) continue;
        }
        if (const auto piece = Trimmed(text.substr(start, i - start)); !piece.empty()) pieces.push_back(piece);
        start = i + 1;
    }
    return pieces;
}

std::optional<std::string_view> Arguments(std::string_view text, std::string_view function) {
    if (!text.starts_with(function)) return std::nullopt;
    text.remove_prefix(function.size());
    // This also keeps `rgb` from matching `rgba(...)`, where an 'a' follows instead of '('.
    if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
    return Trimmed(text.substr(1, text.size() - 2));
}

std::optional<float> TryNumber(std::string_view text, std::string_view unit) {
    if (!text.ends_with(unit)) return std::nullopt;
    const auto value = TryParse<float>(text.substr(0, text.size() - unit.size()));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::uint32_t> TryColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
        {"transparent", 0},    {"white", 0xffffffff}, {"black", 0x000000ff},  {"red", 0xe5484dff},
        {"green", 0x6cc551ff}, {"blue", 0x4a9df0ff},  {"yellow", 0xffd75eff}, {"orange", 0xf08a3cff},
        {"grey", 0x9a90a5ff},  {"purple", 0xb56cf5ff}};
    if (text.starts_with('#')) return HexColor(text.substr(1));
    if (const auto arguments = Arguments(text, "rgba")) return ChannelColor(*arguments);
    if (const auto arguments = Arguments(text, "rgb")) return ChannelColor(*arguments);
    for (const auto& [name, rgba] : Names) {
        if (name == text) return rgba;
    }
    return std::nullopt;
}

StyleValue ParseNumber(std::string_view text) {
    // A bare number is stored as pixels too, so the result does not tell which of the two was
    // written.
    if (const auto number = TryNumber(text)) return Px(*number);
    Expected("a number", text);
}

StyleValue ParsePixels(std::string_view text) {
    // Only a plain `0` may go without its unit.
    if (text == "0") return Px(0);
    if (const auto pixels = TryNumber(text, "px")) return Px(*pixels);
    Expected("a length in px", text);
}

StyleValue ParseOffset(std::string_view text) {
    if (const auto percent = TryNumber(text, "%")) return Percent(*percent);
    return ParsePixels(text);
}

StyleValue ParseLength(std::string_view text) {
    // Both words give the default StyleValue.
    return text == "auto" || text == "none" ? StyleValue{} : ParseOffset(text);
}

StyleValue ParseColor(std::string_view text) {
    if (const auto rgba = TryColor(text)) return StyleValue::Rgba(*rgba);
    Expected("a colour", text);
}

}  // namespace engine::ui
