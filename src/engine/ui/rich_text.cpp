/*
 * Splits marked-up text into spans of one look each, and steps through UTF-8 by character. The
 * parser makes a single pass with a list of open tags; each accepted tag starts a new span, whose
 * look is built afresh by applying the open tags from the outermost in. Text that forms no valid
 * tag is kept as written.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>

#include "engine/ui/style_values.h"

namespace engine::ui {
namespace {

// Both views point into the text being parsed and must not outlive it.
struct OpenTag {
    std::string_view name;
    std::string_view value;
};

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// False when the tag is not one of ours, or its value makes no sense.
bool Apply(const OpenTag& tag, TextSpan& span) {
    if (tag.name == "color") return (span.color = TryColor(tag.value)).has_value();
    if (tag.name == "size") {
        // "150%" gives a scale of 1.5. Nested scales replace each other instead of multiplying,
        // while a pixel size and a scale can both be set.
        if (const auto percent = TryNumber(tag.value, "%")) {
            span.scale = *percent / 100;
            return *percent >= 10 && *percent <= 400;
        }
        span.size = TryNumber(tag.value, tag.value.ends_with("px") ? "px" : "");
        return span.size && *span.size >= 4 && *span.size <= 200;
    }
    bool* flag = tag.name == "b"   ? &span.bold
                 : tag.name == "s" ? &span.struck
                 : tag.name == "u" ? &span.underlined
                                   : nullptr;
    // The single `=` is meant: it sets the flag and yields true.
    return flag && tag.value.empty() && (*flag = true);
}

bool OpenOrClose(std::string_view body, std::vector<OpenTag>& open) {
    if (body.starts_with('/')) {
        const auto found = std::ranges::find(open.rbegin(), open.rend(), body.substr(1), &OpenTag::name);
        if (found == open.rend()) return false;
        // A reverse iterator's base lies one past its element, hence the `next`. Tags may close
        // out of order: in `<b><u>x</b>y` the y stays underlined.
        open.erase(std::next(found).base());
        return true;
    }
    const std::size_t equals = body.find('=');
    OpenTag tag{body.substr(0, equals), equals == body.npos ? "" : body.substr(equals + 1)};
    if (tag.value.size() > 2 && tag.value.front() == '"') tag.value = tag.value.substr(1, tag.value.size() - 2);
    // Apply may write to the span even when it refuses, so a throwaway one is tried. The list then
    // holds accepted tags alone, and the parser can ignore later results.
    TextSpan trial;
    if (!Apply(tag, trial)) return false;
    open.push_back(tag);
    return true;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans(1);
    std::vector<OpenTag> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : text.npos;
        const std::string_view body = close == text.npos ? "" : text.substr(i + 1, close - i - 1);
        if (body == "br") {
            spans.back().text += '\n';
            i = close;
        } else if (!body.empty() && OpenOrClose(body, open)) {
            // Adjacent tags would otherwise leave empty spans between them.
            if (spans.back().text.empty()) spans.pop_back();
            spans.emplace_back();
            for (const OpenTag& tag : open) Apply(tag, spans.back());
            i = close;
        } else {
            // Just this one byte is taken, so a stray `<` can't swallow a later tag: "1 < 2 <b>x"
            // still turns bold at x.
            spans.back().text += text[i];
        }
    }
    // Empty input, or input of tags alone, gives no spans.
    if (spans.back().text.empty()) spans.pop_back();
    return spans;
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(richText)) plain += span.text;
    return plain;
}

// Stays at the end once there. From the start of a two-byte character it moves from 0 to 2.
std::size_t NextCharacter(std::string_view text, std::size_t index) {
    if (index < text.size()) ++index;
    while (index < text.size() && IsContinuation(text[index])) ++index;
    return index;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t index) {
    if (index > 0) --index;
    while (index > 0 && IsContinuation(text[index])) --index;
    return index;
}

std::size_t CountCharacters(std::string_view text) {
    // Each character has exactly one byte that isn't a continuation: three bytes with one
    // continuation make two characters.
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

}  // namespace engine::ui
