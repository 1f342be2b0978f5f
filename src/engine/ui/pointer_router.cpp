/*
 * Finds the element under a point and turns raw pointer input into events that climb from that
 * element to the root. Press, Move and Release share the hovered path, the pressed path and the
 * captor, all kept as handles because handlers may destroy elements between calls. Press opens a
 * press, Capture may then claim it for one element, and Release ends it with either a click or,
 * after a capture, none.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <ranges>

namespace engine::ui {
namespace {

// An entry whose element is gone yields null and would match a null `element`, so callers rule out
// null first.
bool Holds(const std::vector<Handle<Element>>& path, const Element* element) {
    return std::ranges::any_of(path, [element](const auto& entry) { return entry.Get() == element; });
}

}  // namespace

bool PointerRouter::TakesPointer(const Element& element) {
    const ComputedStyle& style = *element._style;
    if (style.Is(Prop::Visibility, Keyword::Hidden)) return false;
    // `All` takes the pointer even with nothing drawn, and any value but `Auto` and `All` refuses
    // it. Just `Auto` goes on to look at the content.
    if (!style.Is(Prop::PointerEvents, Keyword::Auto)) return style.Is(Prop::PointerEvents, Keyword::All);
    // The lowest byte of a colour is its alpha, and atom 0 stands for no image.
    if ((style.Rgba(Prop::BackgroundColor) & 0xff) != 0 || element._image || style[Prop::BackgroundImage].bits != 0) {
        return true;
    }
    return HasPointerHandler(element);
}

bool PointerRouter::HasPointerHandler(const Element& element) {
    return element._listeners && std::ranges::any_of(element._listeners->pointer, &EventBase::HasSubscribers);
}

Element* PointerRouter::Pick(Element& root, Vec2 point) {
    if (!root.HasDisplay()) return nullptr;
    const Affine toParent = root.LocalTransform();
    // A transform that flattens the element, such as a scale of 0, has no inverse and covers no
    // area to hit.
    if (toParent.Determinant() == 0) return nullptr;
    const Vec2 local = toParent.Inverse() * point;
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < root._size[0] && local.y < root._size[1];
    // An element that clips also hides its children from a point outside it. With visible overflow
    // the children are still tried, since they may stick out.
    if (!inside && !root._style->Is(Prop::Overflow, Keyword::Visible)) return nullptr;
    // Later children lie on top, so the search runs backwards, and a child wins over its parent.
    for (auto child = root._children.rbegin(); child != root._children.rend(); ++child) {
        if (Element* found = Pick(**child, local)) return found;
    }
    return inside && TakesPointer(root) ? &root : nullptr;
}

PointerRouter::Path PointerRouter::PathTo(Element* element) {
    Path path;
    // The path runs from the innermost element to the root, the order in which events travel.
    for (; element; element = element->_parent) path.emplace_back(element);
    return path;
}

void PointerRouter::Deliver(PointerAction action, Element& element, PointerEvent& event) {
    event.current = &element;
    if (element._listeners) element._listeners->pointer[static_cast<std::size_t>(action)].Raise(event);
}

void PointerRouter::Bubble(PointerAction action, Element* target, Vec2 position, int button, float wheel) {
    // The route is fixed and held first: a handler may remove, disable or destroy any part of it.
    const Ref<> held = Share(target);
    std::vector<Ref<>> route;
    for (Element* element = target; element; element = element->_parent) {
        // A disabled element is passed over, yet its enabled ancestors still get the event.
        if (element->IsEnabled()) route.push_back(Share(element));
    }
    PointerEvent event{{target}, position, button, wheel};
    for (const Ref<>& element : route) {
        if (!event.stopped) Deliver(action, *element, event);
    }
}

void PointerRouter::Hover(Element* under, Vec2 position) {
    // The new path is stored before any handler runs. Elements on both paths get no event: going
    // from one button to its neighbour in the same box, the box notices nothing.
    const Path before = std::exchange(_hovered, PathTo(under));
    const auto cross = [&](const Path& path, const Path& other, PointerAction action) {
        for (const auto& entry : path) {
            const Ref<> element = Share(entry.Get());
            if (!element || Holds(other, element.get())) continue;
            // The hover state changes for disabled elements too; just the event is held back from
            // them.
            element->SetState(State::Hover, action == PointerAction::Enter);
            PointerEvent event{{element.get()}, position};
            if (element->IsEnabled()) Deliver(action, *element, event);
        }
    };
    cross(before, _hovered, PointerAction::Leave);
    // A copy is walked because an Enter handler that leads to another Hover would replace
    // `_hovered` during the loop.
    cross(Path(_hovered), before, PointerAction::Enter);
}

void PointerRouter::Move(Element* under, Vec2 position) {
    // While captured, the captor stands in for whatever is under the pointer, for hovering as
    // well. The reference keeps the target alive through the Hover handlers until Bubble takes
    // over.
    const Ref<> target = Share(_captor ? _captor.Get() : under);
    Hover(target.get(), position);
    Bubble(PointerAction::Move, target.get(), position);
}

void PointerRouter::Press(Element* under, Vec2 position, int button) {
    const Ref<> target = Share(under);
    Hover(under, position);
    if (button == 0) {
        // Clears what an earlier press without a release left active. All of this precedes the
        // Down event, so that a handler can call Capture, which needs `_isPressed`.
        EndPress();
        _isPressed = true;
        _captor = {};
        // Over a disabled element the path stays empty, so the release will find nothing to click.
        if (under && under->IsEnabled()) _pressed = PathTo(under);
        for (const auto& element : _pressed) element->SetState(State::Active, true);
    }
    Bubble(PointerAction::Down, under, position, button);
}

PointerRouter::Path PointerRouter::EndPress() {
    for (const auto& element : _pressed) {
        if (element) element->SetState(State::Active, false);
    }
    return std::exchange(_pressed, {});
}

void PointerRouter::Release(Element* under, Vec2 position, int button) {
    if (button != 0) return Bubble(PointerAction::Up, under, position, button);
    _isPressed = false;
    const Path pressed = EndPress();
    // A captured press ends with Up at the captor and returns here, before any click is worked
    // out.
    if (Element* captor = std::exchange(_captor, {}).Get()) return Bubble(PointerAction::Up, captor, position);

    // The click goes to the innermost element that was under both the press and the release.
    Element* common = under && under->IsEnabled() ? under : nullptr;
    while (common && !Holds(pressed, common)) common = common->_parent;
    // Held before Up is sent, whose handlers may destroy it. Pressed on a button's icon and
    // released on its label, the button itself is clicked.
    const Ref<> clicked = Share(common);
    Bubble(PointerAction::Up, under, position);
    Bubble(PointerAction::Click, clicked.get(), position);
}

void PointerRouter::Wheel(Element* under, Vec2 position, float notches) {
    Bubble(PointerAction::Wheel, under, position, 0, notches);
}

void PointerRouter::Capture(Element& element) {
    if (!_isPressed) return;
    // Takes the active state off the pressed elements at once; the press can no longer become a
    // click.
    EndPress();
    _captor = &element;
}

}  // namespace engine::ui
