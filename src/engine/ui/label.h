#pragma once

#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

/// Text that wraps to its width; with `white-space: nowrap` it is drawn smaller instead.
class Label : public Element {
public:
    explicit Label(std::string_view text = {}, std::string_view classes = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Off for what a player has typed, such as a name: its tags then show as they are.
    void SetRichText(bool rich);
    /// The path that it shows of an ancestor's data source, if any.
    const std::string& Binding() const { return _binding; }

    std::string ShownText() const override;
    void ReadAttributes(Attributes& attributes) override;

protected:
    Axes MeasureContent(float maxWidth) override;
    void DrawContent(Painter& painter, const Rect& box) override;

private:
    const TextLayout& LayOut(float maxWidth);

    std::string _text;
    std::string _binding;
    bool _rich = true;
    TextLayout _layout;
    /// The width and the style values that `_layout` was made for; absent when the text has changed.
    std::optional<std::array<StyleValue, 5>> _layoutKey;
};

}  // namespace engine::ui
