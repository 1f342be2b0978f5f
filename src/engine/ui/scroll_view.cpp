/*
 * Scrolls content by translating it inside a clipping element, driven by dragging, the wheel and a
 * fling after release. Every change of position goes through SetOffset, which clamps it and moves
 * the thumbs. Press starts the ticking, Drag moves the offset with the pointer, and Tick measures
 * the speed while the pointer is held and spends it afterwards. There is no handler for the
 * release: Tick notices it by asking whether the pointer is still pressed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/panel.h"

namespace engine::ui {
namespace {

// How far the pointer must travel before a press becomes a drag, so that a slightly shaky tap
// still clicks.
constexpr float DragThreshold = 16;
constexpr float WheelStep = 110;
constexpr float Friction = 4;  // The speed falls to 1/e in a quarter of a second.
// Per second; a slower fling stops. One that starts at 600 drops to 12 after about a second,
// having covered nearly 150.
constexpr float SlowestSpeed = 12;

}  // namespace

ScrollView::ScrollView(std::string_view classes)
    : Element(classes),
      _content(AddPart("scroll__content")),
      _thumbs{AddPart("scroll__thumb scroll__thumb--x"), AddPart("scroll__thumb scroll__thumb--y")} {
    SetBaseType("ScrollView");
    SetStyle(Prop::Overflow, Keyword::Scroll);
    SetMode(Mode::Vertical);
    for (Element* thumb : _thumbs) thumb->SetDisplay(false);
    OnPointerDown(this, &ScrollView::Press);
    OnPointerMove(this, &ScrollView::Drag);
    On(PointerAction::Wheel, this, &ScrollView::Roll);
    // A new size of the view or the content changes the range, so the current offset is clamped
    // again.
    OnGeometryChanged(this, [this] { SetOffset(_offset); });
    _content->OnGeometryChanged(this, [this] { SetOffset(_offset); });
}

void ScrollView::SetMode(Mode mode) {
    _mode = mode;
    SetStyle(Prop::FlexDirection, mode == Mode::Vertical ? Keyword::Column : Keyword::Row);
    SetStyle(Prop::AlignItems, mode == Mode::Both ? Keyword::Start : Keyword::Stretch);
    _content->EnableClass("scroll__content--row", mode == Mode::Horizontal);
    _content->EnableClass("scroll__content--both", mode == Mode::Both);
}

void ScrollView::ReadAttributes(Attributes& attributes) {
    const std::string mode = attributes.Text("mode").value_or("vertical");
    // Checked before anything is set, so an unknown mode leaves the view as it was.
    if (mode != "vertical" && mode != "horizontal" && mode != "both") throw UIError("unknown mode '" + mode + "'");
    SetMode(mode == "vertical" ? Mode::Vertical : mode == "both" ? Mode::Both : Mode::Horizontal);
    _barsShown = attributes.Bool("bars").value_or(true);
    _inertia = attributes.Bool("inertia").value_or(true);
    _content->AddClasses(attributes.Text("content-class").value_or(""));
}

Vec2 ScrollView::Range() {
    // Adding the outer size back and taking off the inner one leaves content minus inner box:
    // content 900 in a view of 640 with 600 inside gives 260 + 40 = 300.
    const Vec2 excess = _content->Size() - Size();
    const Rect inner = InnerBox();
    // Less than one pixel counts as nothing to scroll, which also covers content smaller than the
    // view.
    const auto whole = [](float range) { return range < 1 ? 0 : range; };
    return {_mode == Mode::Vertical ? 0 : whole(excess.x + _size[0] - inner.width),
            _mode == Mode::Horizontal ? 0 : whole(excess.y + _size[1] - inner.height)};
}

void ScrollView::SetOffset(Vec2 offset) {
    // While hidden there is nothing to measure against; the first layout will clamp the offset.
    const bool laidOut = Size().x > 0;
    // Without a layout the offset serves as its own upper limit, so just negative values are cut
    // to 0.
    const Vec2 range = laidOut ? Range() : offset;
    _offset = {std::max(std::min(offset.x, range.x), 0.0f), std::max(std::min(offset.y, range.y), 0.0f)};
    _content->SetTranslate({-_offset.x, -_offset.y});
    if (laidOut) PlaceThumbs(range);
}

void ScrollView::PlaceThumbs(Vec2 range) {
    constexpr float EndGap = 12;
    for (int axis : {0, 1}) {
        const float scrollable = axis == 0 ? range.x : range.y;
        _thumbs[axis]->SetDisplay(_barsShown && scrollable > 0);
        if (scrollable <= 0) continue;
        const float track = _size[axis] - 2 * EndGap;
        // The thumb takes the share of the track that the view takes of the content, but at least
        // 40. A view of 600 with 600 more to scroll has a track of 576 and a thumb of 288, which
        // at the end starts at 300 and stops 12 short of the edge.
        const float length = std::max(track * _size[axis] / (_size[axis] + scrollable), 40.0f);
        const float travelled = (axis == 0 ? _offset.x : _offset.y) / scrollable;
        // Relies on Height following Width, and TranslateY following TranslateX, in Prop.
        _thumbs[axis]->SetStyle(After(Prop::Width, axis), Px(length));
        _thumbs[axis]->SetStyle(After(Prop::TranslateX, axis), Px(EndGap + travelled * (track - length)));
    }
}

void ScrollView::ScrollTo(Element* element) {
    const Rect view = WorldRect();
    const Rect target = element->WorldRect();
    // Negative when the element starts before the view, otherwise the overhang at the far end, or
    // 0. For a view from 100 to 500, an element from 450 to 550 gives 50.
    const auto shift = [](float start, float length, float viewStart, float viewLength) {
        return start < viewStart ? start - viewStart : std::max(start + length - viewStart - viewLength, 0.0f);
    };
    // A fling still running would carry the element out of view again.
    _velocity = {0, 0};
    SetOffset(_offset + Vec2{shift(target.x, target.width, view.x, view.width),
                             shift(target.y, target.height, view.y, view.height)});
}

void ScrollView::Press(PointerEvent& event) {
    if (event.button != 0) return;
    _held = true;
    _dragging = false;
    _pointer = event.position;
    // Pressing stops a running fling. The last offset is reset with it, so that the first tick
    // doesn't read older movement as speed.
    _velocity = {0, 0};
    _offsetLastTick = _offset;
    StartTicking();
}

void ScrollView::Drag(PointerEvent& event) {
    if (!_held || !IsPointerPressed()) return;
    const Vec2 moved = event.position - _pointer;
    if (!_dragging) {
        const Vec2 range = Range();
        // Movement counts just along axes that can scroll, so a sideways drag over a vertical list
        // is left to a view around it. Until the threshold is passed `_pointer` stays at the
        // press, and slow movement adds up.
        if (std::hypot(range.x > 0 ? moved.x : 0, range.y > 0 ? moved.y : 0) < DragThreshold) return;
        _dragging = true;
        CapturePointer();
    }
    // Keeps scroll views further out from moving along.
    event.StopPropagation();
    _pointer = event.position;
    SetOffset(_offset - moved);
}

void ScrollView::Roll(PointerEvent& event) {
    const Vec2 before = _offset;
    const float step = -event.wheel * WheelStep;
    _velocity = {0, 0};
    // The wheel scrolls vertically where that is possible and sideways otherwise.
    SetOffset(_offset + (Range().y > 0 ? Vec2{0, step} : Vec2{step, 0}));
    // At the end of its range the view lets the event pass on, so that an outer one can scroll.
    if (_offset != before) event.StopPropagation();
}

bool ScrollView::Tick(float seconds) {
    // Nothing can be measured over no time, and the division below needs a positive one.
    if (seconds <= 0) return true;
    _held = _held && IsPointerPressed();
    if (_held) {
        // Smoothed over a few frames, so that a finger that has come to rest flings nothing.
        const Vec2 latest = (_offset - std::exchange(_offsetLastTick, _offset)) * (1 / seconds);
        // At 60 frames a second each tick closes a third of the gap to the latest speed; from 50
        // ms upwards it takes over that speed whole.
        _velocity = _velocity + (latest - _velocity) * std::min(seconds * 20, 1.0f);
        return true;
    }
    if (!_inertia || std::hypot(_velocity.x, _velocity.y) < SlowestSpeed) return false;
    SetOffset(_offset + _velocity * seconds);
    _velocity = _velocity * std::exp(-Friction * seconds);
    return true;
}

}  // namespace engine::ui
