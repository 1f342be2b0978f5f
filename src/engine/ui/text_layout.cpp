/*
 * Breaks styled text into lines of runs and measures them. `LayOutText` feeds the spans one after
 * another to a `LineBreaker`, which cuts them into words, spaces and line feeds and fills the last
 * line until something no longer fits. Widths come from `TextWidth`, and `Finish` adds up the
 * total size.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/font.h"

namespace engine::ui {
namespace {

class LineBreaker {
public:
    // The extra 0.1 keeps rounding from wrapping text that is given exactly its own measured
    // width. The first line is added at once because `Line` needs one, so empty text is still one
    // line high.
    LineBreaker(const ComputedStyle& style, float maxWidth) : _style(style), _maxWidth(maxWidth + 0.1f) {
        if (style.Is(Prop::WhiteSpace, Keyword::NoWrap)) _maxWidth = std::numeric_limits<float>::infinity();
        _layout.lines.emplace_back();
    }

    void Add(const TextSpan& span) {
        // The look serves as a pattern for the span's runs: its text is cleared, and `Append`
        // fills in the copy on each line. A size of 20 with a scale of 0.5 gives 10.
        _look = {span, span.size.value_or(_style.Number(Prop::FontSize)) * span.scale,
                 span.bold || _style.Is(Prop::FontWeight, Keyword::Black)};
        _look.span.text.clear();
        _continuesRun = false;
        for (std::string_view rest = span.text; !rest.empty();) {
            // Takes a word or a single separator. For "ab cd" the search gives 2, then 0, which is
            // raised to 1 for the space, then no match, which is lowered to the remaining 2.
            const std::size_t length = std::clamp<std::size_t>(rest.find_first_of(" \n\r"), 1, rest.size());
            const std::string_view word = rest.substr(0, length);
            rest.remove_prefix(length);
            if (word == "\n") {
                BreakLine();
            } else if (word == " ") {
                // A space is never the cause of a break. It may overhang the line, as `BreakLine`
                // takes it off again.
                Append(word, Width(word));
            } else if (word != "\r") {
                AddWord(word);
            }
        }
    }

    TextLayout Finish() {
        for (TextLine& line : _layout.lines) {
            // A line without runs, as between two line feeds, takes its height from the style's
            // font size.
            if (line.runs.empty()) line.fontSize = _style.Number(Prop::FontSize);
            _layout.width = std::max(_layout.width, line.width);
            _layout.height += line.fontSize * _style.Number(Prop::LineHeight);
        }
        return std::move(_layout);
    }

private:
    TextLine& Line() { return _layout.lines.back(); }
    float Width(std::string_view text) const { return TextWidth(text, _look.size, _look.black); }

    // With room for 100 and 80 used, a word of 30 moves to the next line whole. One of 250 starts
    // on a fresh line and is cut between characters.
    void AddWord(std::string_view word) {
        const float width = Width(word);
        if (Line().width + width > _maxWidth && Line().width > 0) BreakLine();
        if (width <= _maxWidth) return Append(word, width);
        for (std::size_t i = 0; i < word.size(); i = NextCharacter(word, i)) {
            const std::string_view character = word.substr(i, NextCharacter(word, i) - i);
            // The check for a width above 0 puts at least one character on a line, even when the
            // room is narrower than that character.
            if (Line().width + Width(character) > _maxWidth && Line().width > 0) BreakLine();
            Append(character, Width(character));
        }
    }

    void Append(std::string_view text, float width) {
        // Starts a run for the first piece after a new span or a line break; later pieces join it.
        if (!std::exchange(_continuesRun, true)) Line().runs.push_back(_look);
        Line().runs.back().span.text += text;
        Line().width += width;
        Line().fontSize = std::max(Line().fontSize, _look.size);
    }

    void BreakLine() {
        // Spaces before a break would push aligned text aside.
        while (!Line().runs.empty() && Line().runs.back().span.text.ends_with(' ')) {
            TextRun& last = Line().runs.back();
            last.span.text.pop_back();
            Line().width -= TextWidth(" ", last.size, last.black);
        }
        _layout.lines.emplace_back();
        _continuesRun = false;
    }

    const ComputedStyle& _style;
    float _maxWidth;
    TextLayout _layout;
    TextRun _look;
    bool _continuesRun = false;
};

}  // namespace

float TextWidth(std::string_view text, float size, bool black) {
    constexpr int ReferenceSize = 128;  // Large enough for the rounding of glyph advances not to matter.
    // Measured at the reference size and scaled: 640 at 128 becomes 160 for a size of 32.
    return Font::Get(black ? FontWeight::Black : FontWeight::Bold, ReferenceSize).Measure(text) * size / ReferenceSize;
}

TextLayout LayOutText(const std::vector<TextSpan>& spans, const ComputedStyle& style, float maxWidth) {
    LineBreaker breaker(style, maxWidth);
    for (const TextSpan& span : spans) breaker.Add(span);
    return breaker.Finish();
}

}  // namespace engine::ui
