/*
 * Sizes and places boxes by the flexbox algorithm, in two passes down the tree. Measure asks how
 * large a box would be: it builds a FlexContainer, whose constructor sizes the children by
 * measuring them in turn, and remembers the answer without moving anything. Place and Arrange then
 * fix the real size, build a container anew with both lengths known, and have it place each child,
 * which arranges its own children in the same way. Lengths not yet decided are NaN throughout, and
 * they get settled in a strict order: basis, line breaks, flexing, cross size, position.
 */
#include "engine/ui/flex_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace engine::ui {
namespace {

using Axes = FlexNode::Axes;
constexpr int kX = 0;
constexpr int kY = 1;
constexpr float Unknown = FlexNode::Unknown;
constexpr float Infinite = std::numeric_limits<float>::infinity();
// Tolerance for rounding errors, so that a tiny excess neither breaks a line nor keeps Flex
// looping.
constexpr float Slack = 0.01f;

// Unknown lengths are NaN, which never equals itself, so test them with this and not with ==. A
// sum with one unknown term is unknown as well.
bool Known(float value) {
    return !std::isnan(value);
}
float Or(float value, float fallback) {
    return Known(value) ? value : fallback;
}
/// Of four side properties, the left or top one, and the right or bottom one.
Prop StartSide(Prop top, int axis) {
    // The four sides follow each other as top, right, bottom, left, hence 3 for left and 0 for
    // top.
    return After(top, axis == kX ? 3 : 0);
}
Prop EndSide(Prop top, int axis) {
    return After(top, axis == kX ? 1 : 2);
}
float BothSides(const ComputedStyle& style, Prop top, int axis) {
    return style.Number(StartSide(top, axis)) + style.Number(EndSide(top, axis));
}
float Frame(const ComputedStyle& style, int axis) {
    return BothSides(style, Prop::PaddingTop, axis) + BothSides(style, Prop::BorderTop, axis);
}

/// Where the first of `count` boxes starts, and what is added between them, when `free` space is left over.
std::pair<float, float> Distribute(Keyword mode, float free, std::size_t count) {
    const auto n = static_cast<float>(count);
    // Center and End use `free` itself, so boxes that overflow stick out on both sides or at the
    // start. The spacing modes use `spare`, so their boxes never overlap.
    const float spare = std::max(free, 0.0f);
    switch (mode) {
        case Keyword::Center: return {free / 2, 0};
        case Keyword::End: return {free, 0};
        // With 60 free and 3 boxes, SpaceBetween gives {0, 30}, SpaceAround {10, 20} and
        // SpaceEvenly {15, 15}.
        case Keyword::SpaceBetween: return {0, count > 1 ? spare / (n - 1) : 0};
        case Keyword::SpaceAround: return {spare / n / 2, spare / n};
        case Keyword::SpaceEvenly: return {spare / (n + 1), spare / (n + 1)};
        default: return {0, 0};
    }
}

/// A child, with its lengths resolved against the box that contains it.
struct Item {
    Item(FlexNode* child, const ComputedStyle& childStyle, Axes whole) : node(child), style(&childStyle) {
        for (int axis : {kX, kY}) {
            const auto length = [&](Prop prop) { return childStyle[prop].Resolve(whole[axis]); };
            // A box never gets smaller than its own padding and border, whatever its minimum says.
            min[axis] = std::max(Or(length(After(Prop::MinWidth, axis)), 0), Frame(childStyle, axis));
            max[axis] = Or(length(After(Prop::MaxWidth, axis)), Infinite);
            specified[axis] = length(After(Prop::Width, axis));
            size[axis] = Known(specified[axis]) ? Clamp(axis, specified[axis]) : Unknown;
            // Margins on both axes resolve against the width. One that yields no length counts as
            // 0, and PlaceLine gives auto margins their share later.
            marginStart[axis] = Or(childStyle[StartSide(Prop::MarginTop, axis)].Resolve(whole[kX]), 0);
            marginEnd[axis] = Or(childStyle[EndSide(Prop::MarginTop, axis)].Resolve(whole[kX]), 0);
            insetStart[axis] = length(StartSide(Prop::Top, axis));
            insetEnd[axis] = length(EndSide(Prop::Top, axis));
        }
    }

    // The minimum wins over a smaller maximum: with min 50 and max 30 the result is 50.
    float Clamp(int axis, float value) const { return std::max(min[axis], std::min(value, max[axis])); }
    float Margins(int axis) const { return marginStart[axis] + marginEnd[axis]; }
    float Outer(int axis) const { return size[axis] + Margins(axis); }
    bool AutoStart(int axis) const { return (*style)[StartSide(Prop::MarginTop, axis)].IsAuto(); }
    bool AutoEnd(int axis) const { return (*style)[EndSide(Prop::MarginTop, axis)].IsAuto(); }

    FlexNode* node;
    const ComputedStyle* style;
    Axes specified, size, min, max, marginStart, marginEnd, insetStart, insetEnd;
    // The main size before flexing, not yet clamped to min and max. Flex compares it with `size`
    // to see which limit has already taken effect.
    float basis = 0;
    bool frozen = false;
};

struct Line {
    // A view into the container's _items, which must not grow or move once the lines are broken.
    std::span<Item> items;
    float thickness = 0;
};

}  // namespace

/// One run of the flexbox algorithm over the children of a box.
class FlexContainer {
public:
    // Does all the sizing, so ContentSize can be read at once. `size` includes padding and border
    // and may be unknown on either axis; `maxWidth` counts only where the width is unknown.
    FlexContainer(FlexNode& node, Axes size, float maxWidth) : _style(node.FlexStyle()), _size(size) {
        const Keyword direction = _style.Word(Prop::FlexDirection);
        _main = direction == Keyword::Row || direction == Keyword::RowReverse ? kX : kY;
        _cross = 1 - _main;
        _reversed = direction == Keyword::RowReverse || direction == Keyword::ColumnReverse;
        _wraps = _style.Is(Prop::FlexWrap, Keyword::Wrap);
        _gap = {_style.Number(Prop::ColumnGap), _style.Number(Prop::RowGap)};
        for (int axis : {kX, kY}) {
            _inner[axis] = Known(size[axis]) ? std::max(size[axis] - Frame(_style, axis), 0.0f) : Unknown;
        }
        // For an unknown width, a maxWidth of 300 and a frame of 20 leave 280. An unknown height
        // sets no limit.
        _room = {Or(_inner[kX], std::max(maxWidth - Frame(_style, kX), 0.0f)), Or(_inner[kY], Infinite)};
        // The items of a scrolling row are measured and broken into lines as if the width were
        // endless. Flex still aims at the inner width where that is known.
        if (_main == kX && _style.Is(Prop::Overflow, Keyword::Scroll)) _room[kX] = Infinite;
        for (FlexNode* child : node.FlexChildren()) {
            if (child->FlexStyle().Is(Prop::Position, Keyword::Absolute)) {
                // Absolute children stay out of the lines, so they add nothing to the content
                // size.
                _absolutes.push_back(child);
            } else {
                _items.emplace_back(child, child->FlexStyle(), _inner);
            }
        }
        for (Item& item : _items) FindBasis(item);
        BreakLines();
        for (Line& line : _lines) {
            // Flexing comes before the cross size is measured, because the height of wrapped text
            // depends on its final width.
            Flex(line);
            for (Item& item : line.items) {
                MeasureAxis(item, _cross, _room[kX]);
                line.thickness = std::max(line.thickness, item.Outer(_cross));
            }
        }
    }

    float RoomForContent() const { return _room[kX]; }

    Axes ContentSize() const {
        Axes size{};
        for (const Line& line : _lines) {
            size[_main] = std::max(size[_main], Length(line));
            // Gaps lie between lines only: two lines of 30 and 40 with a gap of 10 make 80.
            size[_cross] += line.thickness + (&line == _lines.data() ? 0 : _gap[_cross]);
        }
        return size;
    }

    void PlaceChildren() {
        // A single unwrapped line fills the box, so that items are aligned within the whole box
        // and not just within the tallest item. This has to precede the sum of free space below.
        // Both inner lengths must be known here, as they are when Arrange calls.
        if (!_wraps && !_lines.empty()) _lines[0].thickness = _inner[_cross];
        const float free = _inner[_cross] - ContentSize()[_cross];
        auto [offset, between] = Distribute(_style.Word(Prop::AlignContent), free, _lines.size());
        for (Line& line : _lines) {
            // Each line gets an equal share: 100 of room for lines of 30 and 40 without a gap
            // leaves 30, which makes them 45 and 55.
            if (_style.Is(Prop::AlignContent, Keyword::Stretch) && free > 0)
                line.thickness += free / float(_lines.size());
            PlaceLine(line, offset);
            offset += line.thickness + between + _gap[_cross];
        }
        for (FlexNode* child : _absolutes) PlaceAbsolute(*child);
    }

private:
    Keyword Alignment(const Item& item) const {
        return item.style->Is(Prop::AlignSelf, Keyword::Auto) ? _style.Word(Prop::AlignItems)
                                                              : item.style->Word(Prop::AlignSelf);
    }

    bool Stretches(const Item& item) const {
        // A specified cross size or an auto margin on that axis takes precedence over stretching.
        return Alignment(item) == Keyword::Stretch && !Known(item.specified[_cross]) && !item.AutoStart(_cross) &&
               !item.AutoEnd(_cross);
    }

    float ContentStart(int axis) const {
        return _style.Number(StartSide(Prop::BorderTop, axis)) + _style.Number(StartSide(Prop::PaddingTop, axis));
    }

    float Length(const Line& line) const {
        // Starting one gap below zero offsets the one added after the last item: three items of 50
        // with gaps of 10 give -10 + 3 * 60 = 170.
        float length = -_gap[_main];
        for (const Item& item : line.items) length += item.Outer(_main) + _gap[_main];
        return length;
    }

    /// Lets the content decide the item's size along `axis`, unless something else already has.
    static void MeasureAxis(Item& item, int axis, float room) {
        if (Known(item.size[axis])) return;
        // The limit is on the width even when the height is wanted, since Measure wraps by width.
        // A length already known on the other axis goes along in item.size.
        const float maxWidth = item.Clamp(kX, room - item.Margins(kX));
        item.size[axis] = item.Clamp(axis, item.node->Measure(item.size, maxWidth)[axis]);
    }

    void FindBasis(Item& item) const {
        // With a single line the stretched cross size is known beforehand, so the content can be
        // measured at its real width. PlaceLine sets the size again from the line's thickness.
        if (!_wraps && Stretches(item) && Known(_inner[_cross])) {
            item.size[_cross] = item.Clamp(_cross, _inner[_cross] - item.Margins(_cross));
        }
        // FlexBasis comes first, then the specified length, and the content only if both are
        // unknown.
        item.basis = Or((*item.style)[Prop::FlexBasis].Resolve(_inner[_main]), item.specified[_main]);
        // Forgotten so that Measure answers from the content instead of handing back the specified
        // length.
        item.size[_main] = Unknown;
        if (_main == kY) MeasureAxis(item, kX, _room[kX]);  // A height follows from a width.
        if (!Known(item.basis)) {
            // What cannot shrink is fitted to the room at once, so that its text wraps instead of overflowing.
            const bool shrinks = item.style->Number(Prop::FlexShrink) > 0;
            const float room = shrinks ? Infinite : item.Clamp(kX, _room[kX] - item.Margins(kX));
            item.basis = item.node->Measure(item.size, room)[_main];
        }
        item.basis = std::max(item.basis, Frame(*item.style, _main));
        // Only `size` is clamped: a basis of 200 with a maximum of 150 gives a size of 150, and
        // the basis stays 200 for Flex.
        item.size[_main] = item.Clamp(_main, item.basis);
    }

    void BreakLines() {
        std::size_t first = 0;
        float length = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            // `i > first` leaves at least one item on each line, even one wider than the room. In
            // a room of 100 with gaps of 10, two items of 45 fit exactly and a third starts a new
            // line.
            if (_wraps && i > first && length + _items[i].Outer(_main) > _room[_main] + Slack) {
                _lines.push_back({std::span(_items).subspan(first, i - first)});
                first = i;
                length = 0;
            }
            length += _items[i].Outer(_main) + _gap[_main];
        }
        if (first < _items.size()) _lines.push_back({std::span(_items).subspan(first)});
    }

    /// Shares the line's free space out, freezing the items that reach a limit until none does.
    void Flex(Line& line) const {
        const float length = Length(line);
        // Without a known inner length the line keeps its natural length, and shrinks only if that
        // exceeds the room.
        const float target = Or(_inner[_main], std::min(length, _room[_main]));
        if (std::abs(target - length) < Slack) return;
        const bool grows = target > length;
        const auto factor = [&](const Item& item) {
            return item.style->Number(grows ? Prop::FlexGrow : Prop::FlexShrink);
        };
        const auto weight = [&](const Item& item) {
            // Shrinking is also weighted by the content size, so that with equal factors a large
            // item gives up more than a small one.
            return factor(item) * (grows ? 1 : item.basis - Frame(*item.style, _main));
        };
        for (Item& item : line.items) {
            // Items that cannot move in this direction are settled from the start: those without
            // weight, and those whose limit already holds them beyond their basis.
            item.frozen = weight(item) <= 0 || (grows ? item.basis > item.size[_main] : item.basis < item.size[_main]);
        }
        for (float firstFree = Unknown; !std::ranges::all_of(line.items, &Item::frozen);) {
            float weights = 0;
            float factors = 0;
            for (Item& item : line.items) {
                if (item.frozen) continue;
                // Back to the basis, so that Length counts settled items at their final size and
                // the others at their starting size.
                item.size[_main] = item.basis;
                weights += weight(item);
                factors += factor(item);
            }
            float free = target - Length(line);
            firstFree = Or(firstFree, free);
            // Factors that add up to less than 1 hand out just that part of the free space: one
            // item growing by 0.3 with 100 free takes 30.
            if (factors < 1 && std::abs(firstFree * factors) < std::abs(free)) free = firstFree * factors;
            const auto wanted = [&](const Item& item) { return item.basis + free * weight(item) / weights; };
            float violation = 0;
            for (Item& item : line.items) {
                if (item.frozen) continue;
                item.size[_main] = item.Clamp(_main, wanted(item));
                violation += item.size[_main] - wanted(item);
            }
            for (Item& item : line.items) {
                if (item.frozen) continue;
                // If clamping added length overall, the items raised to their minimum are settled;
                // if it removed length, those cut to their maximum. Three items of basis 0 growing
                // equally into 300 want 100 each; if the first may not exceed 50, it is frozen
                // there and the next round gives the others 125. The negated test also ends the
                // loop when the violation is NaN.
                item.frozen = !(std::abs(violation) > Slack) || (item.size[_main] - wanted(item)) * violation > 0;
            }
        }
    }

    void PlaceLine(Line& line, float lineStart) const {
        float free = _inner[_main] - Length(line);
        int autoMargins = 0;
        for (const Item& item : line.items) autoMargins += item.AutoStart(_main) + item.AutoEnd(_main);
        // Auto margins take the free space before JustifyContent sees it: with 40 free, an item
        // with auto on both sides gets 20 and 20. When nothing is free they stay 0.
        const float autoMargin = autoMargins > 0 && free > 0 ? free / float(autoMargins) : 0;
        if (autoMargin > 0) free = 0;
        auto [cursor, between] = Distribute(_style.Word(Prop::JustifyContent), free, line.items.size());
        for (Item& item : line.items) {
            if (item.AutoStart(_main)) item.marginStart[_main] = autoMargin;
            if (item.AutoEnd(_main)) item.marginEnd[_main] = autoMargin;
            if (Stretches(item)) item.size[_cross] = item.Clamp(_cross, line.thickness - item.Margins(_cross));
            Keyword alignment = Alignment(item);
            // On the cross axis auto margins override the alignment: auto at the end pushes the
            // item to the start, auto at the start to the end, and both centre it.
            if (item.AutoEnd(_cross)) alignment = Keyword::Start;
            if (item.AutoStart(_cross)) alignment = item.AutoEnd(_cross) ? Keyword::Center : Keyword::End;
            Axes position;
            // A reversed line is mirrored, with the cursor still counting up from 0: in 300 of
            // room, a first item of 100 lands at 200.
            position[_main] = _reversed ? _inner[_main] - cursor - item.Outer(_main) : cursor;
            position[_cross] = lineStart + Distribute(alignment, line.thickness - item.Outer(_cross), 1).first;
            for (int axis : {kX, kY}) {
                // An inset shifts the item from its place without moving its neighbours, as the
                // cursor ignores it. The start inset wins over the end one.
                const float nudge = Or(item.insetStart[axis], -Or(item.insetEnd[axis], 0));
                position[axis] += ContentStart(axis) + item.marginStart[axis] + nudge;
            }
            item.node->Place(position, item.size);
            cursor += item.Outer(_main) + between + _gap[_main];
        }
    }

    void PlaceAbsolute(FlexNode& child) const {
        // Absolute children are positioned against the box within the border, padding included.
        const Axes whole = {_size[kX] - BothSides(_style, Prop::BorderTop, kX),
                            _size[kY] - BothSides(_style, Prop::BorderTop, kY)};
        Item item(&child, child.FlexStyle(), whole);
        for (int axis : {kX, kY}) {
            // Unknown unless both insets are given, so only then does it set a size that was left
            // open: insets of 10 and 30 in 200 leave 160.
            const float between = whole[axis] - item.insetStart[axis] - item.insetEnd[axis] - item.Margins(axis);
            if (!Known(item.size[axis]) && Known(between)) item.size[axis] = item.Clamp(axis, between);
        }
        Axes position;
        for (int axis : {kX, kY}) {
            // The x axis goes first, so that the height is measured for a width already settled.
            MeasureAxis(item, axis, Infinite);
            const float border = _style.Number(StartSide(Prop::BorderTop, axis));
            if (Known(item.insetStart[axis])) {
                position[axis] = border + item.insetStart[axis];
            } else if (Known(item.insetEnd[axis])) {
                position[axis] = border + whole[axis] - item.insetEnd[axis] - item.Outer(axis);
            } else {
                // Without insets the child is placed as if it were the only item in the container.
                const float free = _inner[axis] - item.Outer(axis);
                const Keyword alignment = axis == _main ? _style.Word(Prop::JustifyContent) : Alignment(item);
                const float offset = Distribute(alignment, free, 1).first;
                position[axis] = ContentStart(axis) + (axis == _main && _reversed ? free - offset : offset);
            }
            position[axis] += item.marginStart[axis];
        }
        child.Place(position, item.size);
    }

    const ComputedStyle& _style;
    Axes _size;
    Axes _inner;  ///< The size within padding and border, where known.
    Axes _room;   ///< The most that the content may take.
    Axes _gap;
    int _main;
    int _cross;
    bool _reversed;
    bool _wraps;
    std::vector<Item> _items;
    std::vector<FlexNode*> _absolutes;
    std::vector<Line> _lines;
};

Axes FlexNode::Measure(Axes size, float maxWidth) {
    constexpr std::size_t MostRemembered = 8;
    // A known width makes maxWidth irrelevant, so it is dropped from the question and more calls
    // share an answer.
    const std::array<float, 3> question = {size[kX], size[kY], Known(size[kX]) ? 0 : maxWidth};
    for (const Measurement& earlier : _measurements) {
        // Compared as bytes because unknown lengths are NaN, which == would never match. Nothing
        // here checks for changed style or content: an answer is repeated until the list is
        // emptied.
        if (std::memcmp(&earlier.question, &question, sizeof question) == 0) return earlier.answer;
    }
    const FlexContainer container(*this, size, maxWidth);
    const Axes children = container.ContentSize();
    const Axes own = MeasureContent(container.RoomForContent());
    // Lengths passed in as known are returned untouched; an unknown one becomes the larger of the
    // children and the node's own content, plus padding and border.
    for (int axis : {kX, kY})
        size[axis] = Or(size[axis], std::max(children[axis], own[axis]) + Frame(FlexStyle(), axis));
    if (_measurements.size() == MostRemembered) _measurements.clear();
    _measurements.push_back({question, size});
    return size;
}

void FlexNode::Place(Axes position, Axes size) {
    const bool moved = position != _position;
    _position = position;
    // If the size changes too, Arrange reports it, so a single call to Place never notifies this
    // node twice.
    if (moved && size == _size) OnPlaced();
    Arrange(size);
}

void FlexNode::Arrange(Axes size) {
    const bool resized = size != _size;
    // Skips the whole subtree when neither the size nor anything marked calls for new work.
    if (!resized && !_needsArranging) return;
    _size = size;
    _needsArranging = false;
    FlexContainer(*this, size, size[kX]).PlaceChildren();
    // Reported after the children have been placed, so the node's own layout is complete by then.
    if (resized) OnPlaced();
}

}  // namespace engine::ui
