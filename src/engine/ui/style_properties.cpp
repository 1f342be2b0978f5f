/*
 * Translates the text of a style sheet into declarations and answers questions about transitions.
 * One table maps each property name to the properties it sets and a function that reads its value;
 * small factories such as One, Pair and Four build its entries. Faults surface as UIError while
 * parsing. Transitions stay stored as text in the style and are parsed once into a cache, from
 * which FindTransition picks the timing for a property.
 */
#include "engine/ui/style_properties.h"

#include <algorithm>
#include <bitset>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/ui/style_values.h"

namespace engine::ui {
namespace {

using Out = std::vector<Declaration>;
using Words = std::vector<std::string_view>;
using ValueParser = StyleValue (*)(std::string_view);

/// A name of the style language: the properties that it sets, and how its value is read.
struct Syntax {
    // Must list what `parse` can write, because transitions and PropertyName go by this list
    // without running the parser.
    std::vector<Prop> props;
    std::function<void(std::string_view, Out&)> parse;
};

// One comma-separated part of a transition, with its names already resolved to single properties.
struct TransitionEntry {
    std::bitset<PropCount> props;
    TransitionTiming timing;
};

// Declared early because the table holds the transition parser, which itself looks names up in the
// table.
const std::map<std::string_view, Syntax>& Syntaxes();

// Splits at spaces and throws unless the number of words lies between `least` and `most`, so
// callers can index the words up to `least` unchecked.
Words WordsOf(std::string_view text, std::size_t least, std::size_t most) {
    Words words = SplitList(text, ' ');
    if (words.size() < least || words.size() > most) {
        throw UIError("wrong number of values in '" + std::string(text) + "'");
    }
    return words;
}

const Syntax& SyntaxOf(std::string_view name) {
    const auto found = Syntaxes().find(name);
    if (found == Syntaxes().end()) throw UIError("unknown property '" + std::string(name) + "'");
    return found->second;
}

template <class T>
T Choose(const std::map<std::string_view, T>& choices, std::string_view word) {
    if (const auto found = choices.find(word); found != choices.end()) return found->second;
    std::string names;
    // The message lists the accepted words, in the map's alphabetical order.
    for (const auto& choice : choices) names += " " + std::string(choice.first);
    throw UIError("'" + std::string(word) + "' is none of:" + names);
}

TransitionEntry ParseTransitionEntry(std::string_view text) {
    static const std::map<std::string_view, Easing> Easings = {
        {"linear", Easing::Linear},         {"ease", Easing::Ease},
        {"ease-in", Easing::EaseIn},        {"ease-out", Easing::EaseOut},
        {"ease-in-out", Easing::EaseInOut}, {"ease-out-back", Easing::EaseOutBack}};
    // A name, then times and an easing in any order. "opacity 200ms ease-out 0.1s" gives a
    // duration of 0.2, a delay of 0.1 and EaseOut.
    const Words words = WordsOf(text, 2, 4);
    TransitionEntry entry;
    if (words[0] == "all") {
        entry.props.set();
    } else {
        // A shorthand covers everything it sets: "margin" marks all four sides.
        for (Prop prop : SyntaxOf(words[0]).props) entry.props.set(static_cast<std::size_t>(prop));
    }
    // The first time found is the duration; after it, the pointer moves on to the delay.
    float* nextTime = &entry.timing.duration;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Tried before "s", because "ms" ends in the same letter. Timings are kept in seconds.
        const auto milliseconds = TryNumber(words[i], "ms");
        if (const auto seconds = milliseconds ? *milliseconds / 1000 : TryNumber(words[i], "s")) {
            *nextTime = *seconds;
            nextTime = &entry.timing.delay;
        } else {
            // Whatever isn't a time has to be an easing, so a mistyped time is reported as an
            // unknown word.
            entry.timing.easing = Choose(Easings, words[i]);
        }
    }
    return entry;
}

// Elements with the same transition text share one parsed list. References into an unordered_map
// survive its growth and nothing is erased, so pointers to the timings stay good.
const std::vector<TransitionEntry>& TransitionList(Atom text) {
    static std::unordered_map<Atom, std::vector<TransitionEntry>> parsed;
    if (const auto found = parsed.find(text); found != parsed.end()) return found->second;
    std::vector<TransitionEntry> list;
    for (std::string_view entry : SplitList(TextOf(text), ',')) list.push_back(ParseTransitionEntry(entry));
    // Stored after the whole list has parsed; a fault thrown above leaves no half-filled entry
    // behind.
    return parsed[text] = std::move(list);
}

StyleValue ParseTransition(std::string_view text) {
    // "none" becomes atom 0, which FindTransition answers without a lookup.
    const StyleValue value = StyleValue::Text(text == "none" ? "" : text);
    TransitionList(value.bits);  // Reports a fault now, while the file and line are known.
    return value;
}

StyleValue ParseImage(std::string_view text) {
    // Atom 0 means no image, which is also what the pointer router tests for.
    if (text == "none") return StyleValue::Text("");
    auto path = Arguments(text, "url");
    if (!path) throw UIError("expected url(Art/...), not '" + std::string(text) + "'");
    // Cuts one character off each end when the path opens with a quote. The size check keeps a
    // lone quote from being cut twice.
    if (path->size() >= 2 && (path->front() == '"' || path->front() == '\'')) path = path->substr(1, path->size() - 2);
    return StyleValue::Text(*path);
}

// The unit may be left out, and the number is kept in degrees either way.
StyleValue ParseAngle(std::string_view text) {
    return ParseNumber(text.ends_with("deg") ? text.substr(0, text.size() - 3) : text);
}

Syntax One(Prop prop, ValueParser parse) {
    // Captured by value, since the function lives on in the table long after this call.
    return {{prop}, [=](std::string_view text, Out& out) { out.push_back({prop, parse(text)}); }};
}

// The keyword names are views, so they have to outlive the table, as string literals do.
Syntax OneOf(Prop prop, std::map<std::string_view, Keyword> choices) {
    return {{prop}, [=](std::string_view text, Out& out) {
                out.push_back({prop, StyleValue::Of(Choose(choices, text))});
            }};
}

/// Two neighbouring properties; a single value serves both unless `second` stands in.
Syntax Pair(Prop first, ValueParser parse, std::string_view second = {}) {
    return {{first, After(first, 1)}, [=](std::string_view text, Out& out) {
                const Words words = WordsOf(text, 1, 2);
                out.push_back({first, parse(words[0])});
                // "scale: 2" sets both axes to 2, whereas "translate: 10px" moves along x alone,
                // because its `second` is "0". With two words, `back` is the second one.
                out.push_back({After(first, 1), parse(words.size() == 1 && !second.empty() ? second : words.back())});
            }};
}

Syntax Four(Prop first, ValueParser parse) {
    return {{first, After(first, 1), After(first, 2), After(first, 3)}, [=](std::string_view text, Out& out) {
                // The row is the number of words less one and the column is the side, from the top
                // clockwise. "4px 8px" picks row 1: 4 for top and bottom, 8 for right and left.
                // For radii the columns are the corners, from the top left clockwise.
                static constexpr int WordOfSide[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
                const Words words = WordsOf(text, 1, 4);
                for (int side = 0; side < 4; ++side) {
                    out.push_back({After(first, side), parse(words[WordOfSide[words.size() - 1][side]])});
                }
            }};
}

/// "4px solid #fff": a width for each of `widths`, and a colour.
Syntax Stroke(std::vector<Prop> widths, Prop color) {
    std::vector<Prop> props = widths;
    props.push_back(color);
    return {props, [=](std::string_view text, Out& out) {
                // "none" turns into a width of 0 and leaves the colour as it was.
                const Words words = WordsOf(text == "none" ? "0" : text, 1, 3);
                for (Prop width : widths) out.push_back({width, ParsePixels(words[0])});
                // The colour comes last and may be missing: "4px" and "4px solid" set just the
                // widths. All the border shorthands write the same BorderColor, so a colour given
                // for one side applies to the others too.
                if (words.size() > 1 && words.back() != "solid") out.push_back({color, ParseColor(words.back())});
            }};
}

void ParseBackground(std::string_view text, Out& out) {
    if (const auto gradient = Arguments(text, "linear-gradient")) {
        const Words colors = SplitList(*gradient, ',');
        // Positions and angles aren't supported; the two entries have to be plain colours.
        if (colors.size() != 2) throw UIError("a gradient takes two colours, the top and the bottom one");
        out.push_back({Prop::BackgroundColor, ParseColor(colors[0])});
        out.push_back({Prop::BackgroundEndColor, ParseColor(colors[1])});
    } else {
        out.push_back({Prop::BackgroundColor, ParseColor(text == "none" ? "transparent" : text)});
        // Resets the end colour to auto, or a gradient from an earlier rule would show through a
        // plain colour.
        out.push_back({Prop::BackgroundEndColor, {}});
    }
}

void ParseFlex(std::string_view text, Out& out) {
    const Words words = WordsOf(text == "none" ? "0 0 auto" : text, 1, 3);
    out.push_back({Prop::FlexGrow, ParseNumber(words[0])});
    // "flex: 1" means grow 1, shrink 1 and a basis of 0%, so that items share the space regardless
    // of their content. "none" spells out "0 0 auto".
    out.push_back({Prop::FlexShrink, words.size() > 1 ? ParseNumber(words[1]) : Px(1)});
    out.push_back({Prop::FlexBasis, words.size() > 2 ? ParseLength(words[2]) : Percent(0)});
}

void ParseShadows(std::string_view text, Out& out) {
    // Both colours are cleared first, so a shadow that the value doesn't mention disappears
    // instead of staying from an earlier rule. The declarations below come later in `out` and set
    // the colours that are wanted.
    out.push_back({Prop::ShadowColor, StyleValue::Rgba(0)});
    out.push_back({Prop::InsetColor, StyleValue::Rgba(0)});
    if (text == "none") return;
    for (std::string_view shadow : SplitList(text, ',')) {
        const bool inset = shadow.starts_with("inset");
        // Two offsets, an optional blur and a colour. "inset 0 -4px #000" gives InsetX 0, InsetY
        // -4, a blur of 0 and black.
        const Words words = WordsOf(inset ? shadow.substr(5) : shadow, 3, 4);
        // The properties X, Y, Blur and Color follow each other in Prop for both kinds, so one
        // starting point is enough. There is one set for each kind: of two outer shadows, the
        // later overwrites the earlier.
        const Prop first = inset ? Prop::InsetX : Prop::ShadowX;
        out.push_back({first, ParsePixels(words[0])});
        out.push_back({After(first, 1), ParsePixels(words[1])});
        out.push_back({After(first, 2), words.size() == 4 ? ParsePixels(words[2]) : Px(0)});
        out.push_back({After(first, 3), ParseColor(words.back())});
    }
}

std::map<std::string_view, Syntax> MakeSyntaxes() {
    using enum Prop;
    using K = Keyword;
    // Shared by the four alignment properties, so each accepts all of these words.
    const std::map<std::string_view, K> alignments = {{"auto", K::Auto},
                                                      {"flex-start", K::Start},
                                                      {"start", K::Start},
                                                      {"center", K::Center},
                                                      {"flex-end", K::End},
                                                      {"end", K::End},
                                                      {"stretch", K::Stretch},
                                                      {"space-between", K::SpaceBetween},
                                                      {"space-around", K::SpaceAround},
                                                      {"space-evenly", K::SpaceEvenly}};
    // Both background names read colours and gradients alike, and both clear a gradient that is no
    // longer wanted.
    const Syntax background = {{BackgroundColor, BackgroundEndColor}, ParseBackground};
    // Pair and Four rely on the order of Prop, so reordering that enum changes what these names
    // set. The name "inset" means the distances Top to Left, while the InsetX group belongs to
    // "box-shadow". "normal" and "bold" give the same weight. Scrolling overflow isn't offered
    // here; ScrollView sets it in code.
    return {
        {"display", OneOf(Display, {{"flex", K::Flex}, {"none", K::None}})},
        {"position", OneOf(Position, {{"relative", K::Relative}, {"absolute", K::Absolute}})},
        {"inset", Four(Top, ParseLength)},
        {"top", One(Top, ParseLength)},
        {"right", One(Right, ParseLength)},
        {"bottom", One(Bottom, ParseLength)},
        {"left", One(Left, ParseLength)},
        {"size", Pair(Width, ParseLength)},
        {"width", One(Width, ParseLength)},
        {"height", One(Height, ParseLength)},
        {"min-width", One(MinWidth, ParseLength)},
        {"min-height", One(MinHeight, ParseLength)},
        {"max-width", One(MaxWidth, ParseLength)},
        {"max-height", One(MaxHeight, ParseLength)},
        {"margin", Four(MarginTop, ParseLength)},
        {"margin-top", One(MarginTop, ParseLength)},
        {"margin-right", One(MarginRight, ParseLength)},
        {"margin-bottom", One(MarginBottom, ParseLength)},
        {"margin-left", One(MarginLeft, ParseLength)},
        {"padding", Four(PaddingTop, ParsePixels)},
        {"padding-top", One(PaddingTop, ParsePixels)},
        {"padding-right", One(PaddingRight, ParsePixels)},
        {"padding-bottom", One(PaddingBottom, ParsePixels)},
        {"padding-left", One(PaddingLeft, ParsePixels)},
        {"border", Stroke({BorderTop, BorderRight, BorderBottom, BorderLeft}, BorderColor)},
        {"border-top", Stroke({BorderTop}, BorderColor)},
        {"border-right", Stroke({BorderRight}, BorderColor)},
        {"border-bottom", Stroke({BorderBottom}, BorderColor)},
        {"border-left", Stroke({BorderLeft}, BorderColor)},
        {"border-width", Four(BorderTop, ParsePixels)},
        {"border-color", One(BorderColor, ParseColor)},
        {"border-radius", Four(RadiusTopLeft, ParseOffset)},
        {"flex", {{FlexGrow, FlexShrink, FlexBasis}, ParseFlex}},
        {"flex-direction", OneOf(FlexDirection, {{"row", K::Row},
                                                 {"row-reverse", K::RowReverse},
                                                 {"column", K::Column},
                                                 {"column-reverse", K::ColumnReverse}})},
        {"flex-wrap", OneOf(FlexWrap, {{"wrap", K::Wrap}, {"nowrap", K::NoWrap}})},
        {"flex-grow", One(FlexGrow, ParseNumber)},
        {"flex-shrink", One(FlexShrink, ParseNumber)},
        {"flex-basis", One(FlexBasis, ParseLength)},
        {"justify-content", OneOf(JustifyContent, alignments)},
        {"align-items", OneOf(AlignItems, alignments)},
        {"align-self", OneOf(AlignSelf, alignments)},
        {"align-content", OneOf(AlignContent, alignments)},
        {"gap", Pair(RowGap, ParsePixels)},
        {"row-gap", One(RowGap, ParsePixels)},
        {"column-gap", One(ColumnGap, ParsePixels)},
        {"font-size", One(FontSize, ParsePixels)},
        {"font-weight",
         OneOf(FontWeight, {{"normal", K::Bold}, {"bold", K::Bold}, {"black", K::Black}, {"900", K::Black}})},
        {"white-space", OneOf(WhiteSpace, {{"normal", K::Normal}, {"nowrap", K::NoWrap}})},
        {"line-height", One(LineHeight, ParseNumber)},
        {"color", One(Color, ParseColor)},
        {"text-align", OneOf(TextAlign, {{"left", K::Start}, {"center", K::Center}, {"right", K::End}})},
        {"vertical-align", OneOf(VerticalAlign, {{"top", K::Start}, {"middle", K::Center}, {"bottom", K::End}})},
        {"text-outline", Stroke({OutlineWidth}, OutlineColor)},
        {"visibility", OneOf(Visibility, {{"visible", K::Visible}, {"hidden", K::Hidden}})},
        {"pointer-events", OneOf(PointerEvents, {{"auto", K::Auto}, {"all", K::All}, {"none", K::None}})},
        {"opacity", One(Opacity, ParseNumber)},
        {"overflow", OneOf(Overflow, {{"visible", K::Visible}, {"hidden", K::Hidden}})},
        {"background", background},
        {"background-color", background},
        {"background-image", One(BackgroundImage, ParseImage)},
        {"background-size",
         OneOf(BackgroundSize, {{"contain", K::Contain}, {"cover", K::Cover}, {"stretch", K::Stretch}})},
        {"image-tint", One(ImageTint, ParseColor)},
        {"box-shadow",
         {{ShadowX, ShadowY, ShadowBlur, ShadowColor, InsetX, InsetY, InsetBlur, InsetColor}, ParseShadows}},
        {"translate", Pair(TranslateX, ParseOffset, "0")},
        {"scale", Pair(ScaleX, ParseNumber)},
        {"rotate", One(Rotate, ParseAngle)},
        {"transform-origin", Pair(OriginX, ParseOffset)},
        {"transition", One(Transition, ParseTransition)},
    };
}

const std::map<std::string_view, Syntax>& Syntaxes() {
    // Built on first use. Building just stores the parsers without running them, which matters
    // because the transition parser calls back into this function.
    static const auto syntaxes = MakeSyntaxes();
    return syntaxes;
}

}  // namespace

// Appends to `out` in the order of the value, one declaration for each property set. Throws
// UIError for an unknown name or a bad value; what was appended before the fault remains in `out`.
void ParseDeclaration(std::string_view name, std::string_view value, std::vector<Declaration>& out) {
    SyntaxOf(name).parse(value, out);
}

std::string_view PropertyName(Prop prop) {
    // The narrowest name that sets it; among equals the last, which puts "background-color" over "background".
    std::string_view best;
    // Starts at a count that no entry exceeds, so the first name that sets the property is
    // accepted.
    std::size_t bestCount = PropCount;
    for (const auto& [name, syntax] : Syntaxes()) {
        // Letting equal counts through is what makes the last one win. For BorderTop, "border"
        // sets five properties, "border-width" four and "border-top" two, so "border-top" is
        // returned.
        if (syntax.props.size() > bestCount || std::ranges::count(syntax.props, prop) == 0) continue;
        best = name;
        bestCount = syntax.props.size();
    }
    return best;
}

// Maps the elapsed share of a transition, from 0 to 1, to the share of the change. Each curve
// starts at 0 and ends at 1.
float Eased(Easing easing, float t) {
    const float rest = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::EaseIn: return t * t;
        case Easing::EaseOut: return 1 - rest * rest;
        case Easing::EaseInOut: return t * t * (3 - 2 * t);
        // Overshoots before it settles: at 0.5 it is already near 1.09, so blending has to cope
        // with values above 1.
        case Easing::EaseOutBack: return 1 - rest * rest * (2.70158f * rest - 1.70158f);
        // Quick at first with a long, soft end: 0.75 of the change is done at half the time.
        case Easing::Ease: return 1 - rest * rest * rest * (1 + 2 * t);
    }
    return t;
}

// Returns null when the property should change at once. The pointer leads into the shared cache,
// so the caller doesn't own it.
const TransitionTiming* FindTransition(const ComputedStyle& style, Prop prop) {
    if (style[Prop::Transition].bits == 0) return nullptr;
    const TransitionTiming* timing = nullptr;
    for (const TransitionEntry& entry : TransitionList(style[Prop::Transition].bits)) {
        // The loop runs on so that the last match wins: in "all 200ms, opacity 1s" opacity takes a
        // second.
        if (entry.props.test(static_cast<std::size_t>(prop))) timing = &entry.timing;
    }
    // An entry without any time counts as no transition, so "all 200ms, color 0s" leaves the
    // colour out.
    return timing && timing->duration + timing->delay > 0 ? timing : nullptr;
}

}  // namespace engine::ui
