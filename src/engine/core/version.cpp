/*
 * Reads dotted version text into number parts and writes them back, with -1 standing for a part
 * that was not given.
 */
#include "engine/core/version.h"

#include <charconv>

namespace engine {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    const char* at = text.data();
    const char* end = at + text.size();
    for (std::size_t count = 1; int& part : version.parts) {
        const auto [next, error] = std::from_chars(at, end, part);
        // from_chars accepts a minus sign, so without this test "1.-1" would read as a version
        // with a part missing.
        if (error != std::errc() || *at == '-') break;
        if (next == end) return count >= 2 ? std::optional(version) : std::nullopt;
        if (*next != '.') break;
        at = next + 1;
        ++count;
    }
    return std::nullopt;
}

std::string Version::ToString() const {
    std::string text;
    for (const int part : parts) {
        if (part >= 0) text += (text.empty() ? "" : ".") + std::to_string(part);
    }
    return text;
}

}  // namespace engine
