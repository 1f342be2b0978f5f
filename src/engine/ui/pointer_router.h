#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// Turns the pointer's presses and moves into element events, and keeps the hover and pressed states.
/// Each call takes what lies under the pointer, which may be null.
class PointerRouter {
public:
    /// The topmost element under `root` that takes the pointer at a point in the space of its parent.
    static Element* Pick(Element& root, Vec2 point);
    /// By default an element does when it has a background colour, an image or a pointer handler.
    static bool TakesPointer(const Element& element);
    static bool HasPointerHandler(const Element& element);

    void Move(Element* under, Vec2 position);
    void Press(Element* under, Vec2 position, int button);
    void Release(Element* under, Vec2 position, int button);
    void Wheel(Element* under, Vec2 position, float notches);
    void Capture(Element& element);
    bool IsPressed() const { return _isPressed; }

private:
    using Path = std::vector<Handle<Element>>;

    static Path PathTo(Element* element);
    static void Deliver(PointerAction action, Element& element, PointerEvent& event);
    static void Bubble(PointerAction action, Element* target, Vec2 position, int button = 0, float wheel = 0);
    void Hover(Element* under, Vec2 position);
    Path EndPress();

    Path _hovered;
    Path _pressed;
    Handle<Element> _captor;
    bool _isPressed = false;
};

}  // namespace engine::ui
