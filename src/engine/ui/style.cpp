/*
 * Provides the values that styles are made of: texts interned as atoms, numbers and colours packed
 * into 32 bits, the blending between two values, and the style that an element has before any rule
 * applies. Values compare bit by bit, which works because equal texts share an atom and every zero
 * made by Px or Percent has the same bits.
 */
#include "engine/ui/style.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace engine::ui {
namespace {

// The map's keys view the strings in `texts`. A deque doesn't move its elements when it grows at
// the end, so the keys stay valid; a vector would break them.
struct AtomTable {
    std::deque<std::string> texts{""};
    std::unordered_map<std::string_view, Atom> atoms{{"", 0}};
};

AtomTable& Atoms() {
    static AtomTable table;
    return table;
}

StyleValue Numeric(StyleValue::Kind kind, float value) {
    // Negative zero becomes plain zero here too, so `bits == 0` is a reliable test for zero in
    // CanBlend and Blend.
    return {kind, std::bit_cast<std::uint32_t>(std::isfinite(value) && value != 0 ? value : 0.0f)};
}

std::uint32_t BlendColors(std::uint32_t from, std::uint32_t to, float t) {
    // A fade from or to nothing keeps the hue of its visible end.
    if ((from & 0xff) == 0) from = to & ~0xffu;
    // Halfway from transparent to 0xff0000ff the result is 0xff000080: full red throughout, with
    // just the alpha rising.
    if ((to & 0xff) == 0) to = from & ~0xffu;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float channel = std::lerp(float((from >> shift) & 0xff), float((to >> shift) & 0xff), t);
        // The clamp matters because an easing may overshoot and pass a `t` above 1.
        result |= static_cast<std::uint32_t>(std::clamp(channel + 0.5f, 0.0f, 255.0f)) << shift;
    }
    return result;
}

ComputedStyle MakeInitial() {
    using enum Prop;
    // Properties not named below stay auto, among them the sizes, the insets and the end colour of
    // a gradient.
    ComputedStyle style;
    for (Prop first : {MarginTop, PaddingTop, BorderTop, RadiusTopLeft}) {
        // Counts on the four sides or corners standing next to each other in Prop.
        for (int side = 0; side < 4; ++side) style[After(first, side)] = Px(0);
    }
    for (Prop prop : {FlexGrow, FlexShrink, RowGap, ColumnGap, OutlineWidth, ShadowX, ShadowY, ShadowBlur, InsetX,
                      InsetY, InsetBlur, TranslateX, TranslateY, Rotate}) {
        style[prop] = Px(0);
    }
    // Px makes any plain number, not just lengths; 1 is the neutral factor here.
    for (Prop prop : {Opacity, ScaleX, ScaleY}) style[prop] = Px(1);
    for (Prop prop : {BackgroundColor, BorderColor, ShadowColor, InsetColor}) style[prop] = StyleValue::Rgba(0);
    style[Color] = style[ImageTint] = StyleValue::Rgba(0xffffffff);
    style[OutlineColor] = StyleValue::Rgba(0x000000ff);
    style[OriginX] = style[OriginY] = Percent(50);
    style[FontSize] = Px(28);
    style[LineHeight] = Px(1.2f);
    style[BackgroundImage] = style[Transition] = StyleValue::Text("");
    const std::pair<Prop, Keyword> keywords[] = {
        {Display, Keyword::Flex},          {Position, Keyword::Relative},    {FlexDirection, Keyword::Column},
        {FlexWrap, Keyword::NoWrap},       {JustifyContent, Keyword::Start}, {AlignItems, Keyword::Stretch},
        {AlignSelf, Keyword::Auto},        {AlignContent, Keyword::Start},   {FontWeight, Keyword::Bold},
        {WhiteSpace, Keyword::Normal},     {TextAlign, Keyword::Start},      {Visibility, Keyword::Visible},
        {PointerEvents, Keyword::Auto},    {VerticalAlign, Keyword::Center}, {Overflow, Keyword::Visible},
        {BackgroundSize, Keyword::Contain}};
    for (const auto& [prop, keyword] : keywords) style[prop] = StyleValue::Of(keyword);
    return style;
}

}  // namespace

Atom Intern(std::string_view text) {
    AtomTable& table = Atoms();
    if (const auto found = table.atoms.find(text); found != table.atoms.end()) return found->second;
    // The atom is the index that the new text is about to get. Entries are never removed, so atoms
    // and the references from TextOf stay valid.
    const auto atom = static_cast<Atom>(table.texts.size());
    table.atoms.emplace(table.texts.emplace_back(text), atom);
    return atom;
}

// Takes an atom that Intern returned; the index isn't checked.
const std::string& TextOf(Atom atom) {
    return Atoms().texts[atom];
}

float StyleValue::Resolve(float whole) const {
    if (kind == Kind::Number) return Number();
    // 25 percent of 400 is 100. An unknown whole, passed as NaN, makes the result NaN.
    if (kind == Kind::Percent) return Number() * whole / 100;
    return std::numeric_limits<float>::quiet_NaN();
}

StyleValue Px(float pixels) {
    return Numeric(StyleValue::Kind::Number, pixels);
}

StyleValue Percent(float percent) {
    return Numeric(StyleValue::Kind::Percent, percent);
}

bool CanBlend(StyleValue from, StyleValue to) {
    using enum StyleValue::Kind;
    const auto isLength = [](StyleValue value) { return value.kind == Number || value.kind == Percent; };
    // Pixels and percentages don't mix, except that zero is the same in both: 0 to 50% can blend,
    // 10px to 50% can't.
    if (isLength(from) && isLength(to)) return from.kind == to.kind || from.bits == 0 || to.bits == 0;
    return from.kind == Color && to.kind == Color;
}

StyleValue Blend(StyleValue from, StyleValue to, float t) {
    if (to.kind == StyleValue::Kind::Color) return StyleValue::Rgba(BlendColors(from.bits, to.bits, t));
    // Call it just for pairs that CanBlend accepts. The unit comes from the end that isn't zero:
    // 100px to 0% gives 50px halfway.
    return Numeric(to.bits == 0 ? from.kind : to.kind, std::lerp(from.Number(), to.Number(), t));
}

const ComputedStyle& ComputedStyle::Initial() {
    static const ComputedStyle initial = MakeInitial();
    return initial;
}

}  // namespace engine::ui
