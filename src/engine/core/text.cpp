/*
 * Byte-level helpers for ASCII and UTF-8 text that do not consult the locale. Printable walks its
 * input one character at a time: CharacterLength checks the encoding, IsControl picks out what
 * must not be shown, and the rest is copied unchanged.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace engine {

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const unsigned char byte : text) {
        // Continuation bytes add nothing. A lead byte from 0xF0 starts a character beyond U+FFFF,
        // which takes a surrogate pair: a four-byte emoji counts 2, a two-byte accented letter 1.
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

namespace {

/// The length of the well-formed UTF-8 character at the start of `text`, or 0. Overlong forms, surrogates and code
/// points past U+10FFFF are not well-formed.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty, which the loop in Printable ensures.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The range allowed for the second byte. Only some lead bytes narrow it: 0xE0 and 0xF0 to
    // refuse overlong forms, 0xED to refuse surrogates, 0xF4 to stop at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a character broken off at the end of the text is never read
    // past.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

bool IsControl(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) return byte(0) < 0x20 || byte(0) == 0x7F;
    // U+0080 to U+009F, and the marks that turn or isolate the direction of the text around them.
    if (character.size() == 2) return byte(0) == 0xC2 && byte(1) < 0xA0;
    if (character.size() != 3 || byte(0) != 0xE2) return false;
    return (byte(1) == 0x80 && (byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xAA && byte(2) <= 0xAE))) ||
           (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
    static constexpr std::string_view CutMark = "...";
    const std::size_t room = maxBytes - std::min(maxBytes, CutMark.size());
    std::string shown;
    // Where the text may be cut so that the mark fits after it.
    std::size_t cut = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text.substr(at));
        // A malformed byte is taken alone, so the loop moves on and a valid character right after
        // it is still found.
        const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
        at += character.size();
        shown.append(length == 0 || IsControl(character) ? std::string_view(" ") : character);
        if (shown.size() <= room) cut = shown.size();
        // Tested against the full limit, not room, so text of exactly maxBytes stays whole. With a
        // limit of 8, "abcdefghij" overflows at the ninth letter, goes back to the cut at 5 and
        // becomes "abcde...". With a limit of 2 only ".." is left.
        if (shown.size() > maxBytes) {
            shown.resize(cut);
            shown.append(CutMark.substr(0, maxBytes - cut));
            return shown;
        }
    }
    return shown;
}

}  // namespace engine
