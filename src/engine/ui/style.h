#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// A fault in a layout or a style sheet, or an element that code needs and a layout lacks.
class UIError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A name reduced to a number, so that selectors compare integers. Atom 0 is the empty text.
using Atom = std::uint32_t;
Atom Intern(std::string_view text);
const std::string& TextOf(Atom atom);

// clang-format off
/// The style properties, grouped by what a change costs. Sides run top, right, bottom, left.
enum class Prop : std::uint8_t {
    // Layout.
    Display, Position, Top, Right, Bottom, Left, Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight,
    MarginTop, MarginRight, MarginBottom, MarginLeft, PaddingTop, PaddingRight, PaddingBottom, PaddingLeft,
    BorderTop, BorderRight, BorderBottom, BorderLeft, FlexDirection, FlexWrap, FlexGrow, FlexShrink, FlexBasis,
    JustifyContent, AlignItems, AlignSelf, AlignContent, RowGap, ColumnGap,
    // Layout, inherited.
    FontSize, FontWeight, WhiteSpace, LineHeight,
    // Paint, inherited.
    Color, TextAlign, OutlineWidth, OutlineColor, Visibility, PointerEvents,
    // Paint.
    VerticalAlign, Opacity, Overflow, BackgroundColor, BackgroundEndColor, BackgroundImage, BackgroundSize, ImageTint,
    BorderColor, RadiusTopLeft, RadiusTopRight, RadiusBottomRight, RadiusBottomLeft,
    ShadowX, ShadowY, ShadowBlur, ShadowColor, InsetX, InsetY, InsetBlur, InsetColor,
    TranslateX, TranslateY, ScaleX, ScaleY, Rotate, OriginX, OriginY, Transition,
    Count
};

enum class Keyword : std::uint8_t {
    None, Auto, Flex, Relative, Absolute, Row, RowReverse, Column, ColumnReverse, Wrap, NoWrap, Start, Center, End,
    Stretch, SpaceBetween, SpaceAround, SpaceEvenly, Normal, Bold, Black, Visible, Hidden, Scroll, All, Contain, Cover
};
// clang-format on

constexpr std::size_t PropCount = static_cast<std::size_t>(Prop::Count);
constexpr bool AffectsLayout(Prop prop) {
    return prop <= Prop::LineHeight;
}
constexpr bool IsInherited(Prop prop) {
    return prop >= Prop::FontSize && prop <= Prop::PointerEvents;
}
/// The property `steps` after `first`, for walking sides and corners.
constexpr Prop After(Prop first, int steps) {
    return static_cast<Prop>(static_cast<int>(first) + steps);
}

/// The value of one property. Lengths are in design pixels and colours are packed as 0xRRGGBBAA.
struct StyleValue {
    enum class Kind : std::uint8_t { Auto, Number, Percent, Color, Keyword, Text };

    Kind kind = Kind::Auto;
    std::uint32_t bits = 0;

    static StyleValue Rgba(std::uint32_t rgba) { return {Kind::Color, rgba}; }
    static StyleValue Of(Keyword keyword) { return {Kind::Keyword, static_cast<std::uint32_t>(keyword)}; }
    static StyleValue Text(std::string_view text) { return {Kind::Text, Intern(text)}; }

    bool IsAuto() const { return kind == Kind::Auto; }
    float Number() const { return std::bit_cast<float>(bits); }
    /// The length in pixels, with percentages taken of `whole`; NaN when it is auto or the whole is unknown.
    float Resolve(float whole) const;
    bool operator==(const StyleValue&) const = default;
};

/// Both read a value that is not finite as 0, so that a bar of 0 out of 0 is simply empty.
StyleValue Px(float pixels);
StyleValue Percent(float percent);

/// Whether a transition can run between the two, and the value at `t` of the way.
bool CanBlend(StyleValue from, StyleValue to);
StyleValue Blend(StyleValue from, StyleValue to, float t);

struct Declaration {
    Prop prop;
    StyleValue value;
};

/// Every property of an element, after the cascade.
class ComputedStyle {
public:
    static const ComputedStyle& Initial();

    StyleValue& operator[](Prop prop) { return _values[static_cast<std::size_t>(prop)]; }
    const StyleValue& operator[](Prop prop) const { return _values[static_cast<std::size_t>(prop)]; }
    float Number(Prop prop) const { return (*this)[prop].Number(); }
    std::uint32_t Rgba(Prop prop) const { return (*this)[prop].bits; }
    Keyword Word(Prop prop) const { return static_cast<Keyword>((*this)[prop].bits); }
    bool Is(Prop prop, Keyword keyword) const { return Word(prop) == keyword; }

private:
    std::array<StyleValue, PropCount> _values{};
};

}  // namespace engine::ui
