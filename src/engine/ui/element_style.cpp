// The side of Element that deals with classes, inline style and geometry.
#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/ui/element.h"
#include "engine/ui/style_values.h"
#include "engine/ui/styler.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

bool Element::HasClass(std::string_view name) const {
    // Compares text, so asking about a name does not intern it.
    return std::ranges::any_of(_classes, [name](Atom atom) { return TextOf(atom) == name; });
}

void Element::EnableClass(std::string_view name, bool enabled) {
    // Keeps _classes free of empty names and duplicates, and spares a restyle when nothing
    // changes.
    if (name.empty() || HasClass(name) == enabled) return;
    if (enabled) {
        _classes.push_back(Intern(name));
    } else {
        std::erase(_classes, Intern(name));
    }
    InvalidateStyle(true);
}

void Element::AddClasses(std::string_view names) {
    for (std::string_view name : SplitList(names, ' ')) AddClass(name);
}

void Element::ClearClasses() {
    if (_classes.empty()) return;
    _classes.clear();
    InvalidateStyle(true);
}

void Element::ReplayClass(std::string_view name) {
    RemoveClass(name);
    // Settling between the two steps lets the styler see the element without the class. Otherwise
    // the removal and the addition would cancel out before it looked.
    Styler::SettleNow(*this);
    AddClass(name);
}

void Element::SetState(State state, bool on) {
    if (HasState(state) == on) return;
    // The toggle is right only because the check above has shown that the bit differs from `on`.
    _states ^= static_cast<std::uint8_t>(state);
    InvalidateStyle(true);
}

void Element::AddStyleSheet(std::string_view path) {
    // Only the pointer is kept, so the sheet has to stay loaded for as long as the element lists
    // it.
    const StyleSheet* sheet = &Resources::Require<StyleSheet>(path);
    if (std::ranges::count(_sheets, sheet) == 0) _sheets.push_back(sheet);
    InvalidateStyle(true);
}

void Element::SetStyle(Prop prop, StyleValue value) {
    const auto found = std::ranges::find(_inline, prop, &Declaration::prop);
    if (found == _inline.end()) {
        _inline.push_back({prop, value});
    } else if (std::exchange(found->value, value) == value) {
        return;
    }
    // An inline value does not alter which rules match, so the values alone are computed again.
    InvalidateStyle(false);
}

void Element::SetStyle(Prop prop, const Color& color) {
    std::uint32_t rgba = 0;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Red ends up in the top byte and alpha in the lowest: (1, 0.5, 0, 1) gives 0xFF8000FF.
        // Without the clamp, a channel above 1 would spill into its neighbour's bits.
        rgba = rgba << 8 | static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    }
    SetStyle(prop, StyleValue::Rgba(rgba));
}

void Element::SetStyle(std::string_view declarations) {
    for (const auto& [prop, value] : UISystem::Get().Theme().ParseInline(declarations)) SetStyle(prop, value);
}

void Element::ClearStyle(Prop prop) {
    if (std::erase_if(_inline, [prop](const Declaration& set) { return set.prop == prop; }) > 0) InvalidateStyle(false);
}

void Element::SetTranslate(Vec2 offset) {
    SetStyle(Prop::TranslateX, Px(offset.x));
    SetStyle(Prop::TranslateY, Px(offset.y));
}

void Element::InvalidateStyle(bool rematch) {
    _needsValues = true;
    // Or-ed in, so that a later change of values alone does not cancel a rematch still due.
    _needsMatching |= rematch;
    // A hidden element keeps its mark until it is displayed, so changes within it never reach the document.
    for (Element* above = _parent; above && !above->_childNeedsStyle; above = above->_parent) {
        above->_childNeedsStyle = true;
    }
}

void Element::InvalidateLayout() {
    for (Element* element = this; element; element = element->_parent) {
        element->ForgetLayout();
        // A parent lays out displayed children only, so nothing above an undisplayed element
        // depends on its size.
        if (!element->HasDisplay()) return;
    }
}

const ComputedStyle& Element::ResolvedStyle() {
    Styler::ResolvePath(*this);
    return *_style;
}

bool Element::IsDisplayed() {
    const auto set = std::ranges::find(_inline, Prop::Display, &Declaration::prop);
    // An inline Display decides at once, without resolving the style.
    return (set != _inline.end() ? set->value : ResolvedStyle()[Prop::Display]) != StyleValue::Of(Keyword::None);
}

bool Element::IsLaidOut() {
    Document* document = OwnerDocument();
    if (!document || !document->IsActive()) return false;
    // The refresh comes before the walk and before callers read _style, _size or _position, so
    // pending changes are dealt with first.
    document->Refresh();
    for (const Element* element = this; element; element = element->_parent) {
        if (!element->HasDisplay()) return false;
    }
    return true;
}

bool Element::IsShown() {
    // Visibility is read from this element alone, whereas zero opacity on any ancestor hides it
    // too. IsLaidOut has to run first, since it refreshes the style read here.
    if (!IsLaidOut() || _style->Is(Prop::Visibility, Keyword::Hidden)) return false;
    for (const Element* element = this; element; element = element->_parent) {
        if (element->_style->Number(Prop::Opacity) <= 0) return false;
    }
    return true;
}

Vec2 Element::Size() {
    return IsLaidOut() ? Vec2{_size[0], _size[1]} : Vec2{0, 0};
}

Rect Element::WorldRect() {
    if (!IsLaidOut()) return {};
    Affine toPanel;
    // Each ancestor's transform is applied after those below it. The result is the upright box
    // around the corners, so a rotated element reports more than its own area.
    for (const Element* element = this; element; element = element->_parent)
        toPanel = element->LocalTransform() * toPanel;
    return toPanel.Bounds({0, 0, _size[0], _size[1]});
}

Rect Element::InnerBox() const {
    // Sides count clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. With a width of 100,
    // padding of 10 and a border of 2 all round, x is 12 and the width 76.
    const auto inset = [this](int side) {
        return FlexStyle().Number(After(Prop::PaddingTop, side)) + FlexStyle().Number(After(Prop::BorderTop, side));
    };
    return {inset(3), inset(0), _size[0] - inset(3) - inset(1), _size[1] - inset(0) - inset(2)};
}

Affine Element::LocalTransform() const {
    const ComputedStyle& style = *_style;
    const auto point = [&](Prop x, Prop y) { return Vec2{style[x].Resolve(_size[0]), style[y].Resolve(_size[1])}; };
    const Vec2 pivot = point(Prop::OriginX, Prop::OriginY);
    const Vec2 place = Vec2{_position[0], _position[1]} + point(Prop::TranslateX, Prop::TranslateY);
    Affine transform =
        Affine::From({}, style.Number(Prop::Rotate), {style.Number(Prop::ScaleX), style.Number(Prop::ScaleY)});
    // Keeps the pivot where it is while the rest turns and scales around it. An element 100 wide
    // at x 20, with its pivot at 50 and a scale of 2, gets origin 20 + 50 - 100 = -30 and spans
    // -30 to 170, still centred on 70.
    transform.origin = place + (pivot - transform.Direction(pivot));
    return transform;
}

std::vector<FlexNode*> Element::FlexChildren() const {
    std::vector<FlexNode*> displayed;
    for (const Ref<>& child : _children) {
        // An undisplayed child is left out altogether, so it takes up neither room nor a gap.
        if (child->HasDisplay()) displayed.push_back(child.get());
    }
    return displayed;
}

void Element::OnPlaced() {
    // Runs in the middle of layout, so the element is only queued here, and only if someone
    // subscribes to its geometry.
    if (_listeners && _listeners->geometry.HasSubscribers()) UISystem::Get()._moved.emplace_back(this);
}

}  // namespace engine::ui
