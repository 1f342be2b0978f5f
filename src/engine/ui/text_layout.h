#pragma once

#include "engine/ui/rich_text.h"
#include "engine/ui/style.h"

namespace engine::ui {

/// A piece of one line in one look.
struct TextRun {
    TextSpan span;
    float size = 0;
    bool black = false;  ///< In the heavier of the two faces.
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float fontSize = 0;  ///< The largest on the line.
};

/// Text broken into lines, in design pixels.
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
};

/// The width of plain text on one line. It is the same at every resolution, so layouts are too.
float TextWidth(std::string_view text, float size, bool black);

/// Breaks at line feeds and, unless the style forbids it, between words; a word wider than a line is cut.
TextLayout LayOutText(const std::vector<TextSpan>& spans, const ComputedStyle& style, float maxWidth);

}  // namespace engine::ui
