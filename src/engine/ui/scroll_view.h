#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// A clipped view of content that is dragged, flung or moved by the wheel. A drag cancels the click under it.
class ScrollView : public Element {
public:
    enum class Mode { Vertical, Horizontal, Both };

    explicit ScrollView(std::string_view classes = {});

    void SetMode(Mode mode);

    Vec2 Offset() const { return _offset; }
    /// Kept within what there is to scroll.
    void SetOffset(Vec2 offset);
    /// Scrolls as little as is needed to show an element within.
    void ScrollTo(Element* element);

    Element* Content() override { return _content; }
    void ReadAttributes(Attributes& attributes) override;

private:
    Vec2 Range();
    void Press(PointerEvent& event);
    void Drag(PointerEvent& event);
    void Roll(PointerEvent& event);
    void PlaceThumbs(Vec2 range);
    bool Tick(float seconds) override;

    Element* _content;
    std::array<Element*, 2> _thumbs;
    Mode _mode = Mode::Vertical;
    bool _barsShown = true;
    bool _inertia = true;
    Vec2 _offset{0, 0};
    Vec2 _offsetLastTick{0, 0};
    Vec2 _velocity{0, 0};
    Vec2 _pointer{0, 0};  ///< Where it was pressed, and from the start of a drag where it last was.
    bool _held = false;
    bool _dragging = false;
};

}  // namespace engine::ui
