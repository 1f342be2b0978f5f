/*
 * Holds a text and lays it out on demand. Measuring and drawing both go through LayOut, which
 * keeps one layout and makes it again when the width or a style value in its key differs. Changing
 * the text or its rich setting drops the key, because neither is part of it.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace engine::ui {

Label::Label(std::string_view text, std::string_view classes) : Element(classes), _text(text) {
    SetBaseType("Label");
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _layoutKey.reset();
    InvalidateLayout();
}

void Label::SetRichText(bool rich) {
    if (std::exchange(_rich, rich) == rich) return;
    _layoutKey.reset();
    InvalidateLayout();
}

std::string Label::ShownText() const {
    return _rich ? PlainText(_text) : _text;
}

void Label::ReadAttributes(Attributes& attributes) {
    if (const auto text = attributes.Text("text")) SetText(*text);
    if (const auto rich = attributes.Bool("rich")) SetRichText(*rich);
    _binding = attributes.Text("bind").value_or("");
}

const TextLayout& Label::LayOut(float maxWidth) {
    const ComputedStyle& style = FlexStyle();
    const bool wraps = !style.Is(Prop::WhiteSpace, Keyword::NoWrap);
    // Without wrapping, or with no limit, the width stays out of the key, so a change of width
    // alone does not lay the text out again.
    const std::array key = {wraps && std::isfinite(maxWidth) ? Px(maxWidth) : StyleValue{}, style[Prop::FontSize],
                            style[Prop::FontWeight], style[Prop::WhiteSpace], style[Prop::LineHeight]};
    if (_layoutKey != key) {
        std::vector<TextSpan> spans(1);
        spans[0].text = _text;
        _layout = LayOutText(_rich ? ParseRichText(_text) : spans, style, maxWidth);
        _layoutKey = key;
    }
    return _layout;
}

FlexNode::Axes Label::MeasureContent(float maxWidth) {
    const TextLayout& layout = LayOut(maxWidth);
    // Rounded up to hold the whole text, but kept within the limit: 80.3 gives 81, or 80.5 if that
    // is maxWidth.
    return {std::min(std::ceil(layout.width), maxWidth), std::ceil(layout.height)};
}

void Label::DrawContent(Painter& painter, const Rect& box) {
    if (!_text.empty()) painter.DrawText(LayOut(box.width), FlexStyle(), box);
}

}  // namespace engine::ui
