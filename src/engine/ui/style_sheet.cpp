/*
 * Turns the text of a style sheet into rules that can be looked up by the last step of their
 * selector. The constructor blanks out comments, cuts the text into `selector { body }` blocks and
 * hands each to AddRule, which parses the declarations, then the selectors, and files the rules in
 * `_index`. Variables are replaced as the text is read, so one must come from the theme or stand
 * above its first use. `position` follows the piece being parsed, and the constructor turns it
 * into the line number of an error. After construction the rules stay as they are; ParseInline
 * only reads the variables.
 */
#include "engine/ui/style_sheet.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/style_properties.h"
#include "engine/ui/style_values.h"

namespace engine::ui {
namespace {

constexpr auto npos = std::string_view::npos;

/// Blanks the comments out, keeping every other character where it is.
std::string WithoutComments(std::string_view css) {
    std::string text(css);
    for (std::size_t start = text.find("/*"); start != npos; start = text.find("/*", start)) {
        const std::size_t close = text.find("*/", start + 2);
        if (close == npos) break;
        std::replace_if(
            &text[start], &text[close] + 2, [](char c) { return c != '\n'; }, ' ');
    }
    return text;
}

// Cuts the longest run of letters, digits, '-' and '_' off the front of `text`, so the caller's
// view moves on to the next mark. An empty run, as in `..big`, throws.
std::string_view TakeIdentifier(std::string_view& text) {
    const auto end =
        std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '-' && c != '_'; });
    const std::string_view identifier(text.begin(), end);
    if (identifier.empty()) throw UIError("cannot read the selector at '" + std::string(text) + "'");
    text.remove_prefix(identifier.size());
    return identifier;
}

State ParseState(std::string_view name) {
    if (name == "hover") return State::Hover;
    if (name == "active") return State::Active;
    if (name == "focus") return State::Focus;
    if (name == "disabled") return State::Disabled;
    if (name == "checked") return State::Checked;
    throw UIError("unknown state ':" + std::string(name) + "'");
}

// Adds to the caller's `specificity`, so the steps of a selector sum up:
// `Label#title.big:disabled` gives 1 + 10000 + 100 + 100 = 10201, while `*` adds nothing.
SelectorStep ParseStep(std::string_view text, int& specificity) {
    SelectorStep step;
    if (text.starts_with('*')) text.remove_prefix(1);
    while (!text.empty()) {
        const char mark = text.front();
        // A type has no mark: its first letter stays in the text, and the switch below takes the
        // default case.
        if (mark == '#' || mark == '.' || mark == ':') text.remove_prefix(1);
        const std::string_view identifier = TakeIdentifier(text);
        switch (mark) {
            case '#': step.name = Intern(identifier); break;
            case '.': step.classes.push_back(Intern(identifier)); break;
            case ':': step.states |= static_cast<std::uint8_t>(ParseState(identifier)); break;
            default: step.type = Intern(identifier);
        }
        specificity += mark == '#' ? 10000 : mark == '.' || mark == ':' ? 100 : 1;
    }
    return step;
}

StyleRule ParseSelector(std::string_view text) {
    // SplitList drops empty pieces, so a '>' at either end would otherwise vanish unnoticed.
    if (text.starts_with('>') || text.ends_with('>')) throw UIError("'>' needs a selector on both sides");
    StyleRule rule;
    for (std::string_view chain : SplitList(text, '>')) {
        // Only the first step after a '>' is a direct child: in `A > B C`, B must sit right inside
        // A, while C may be at any depth inside B.
        bool isChild = !rule.steps.empty();
        for (std::string_view step : SplitList(chain, ' ')) {
            rule.steps.push_back(ParseStep(step, rule.specificity));
            rule.steps.back().isChildOfPrevious = std::exchange(isChild, false);
        }
    }
    return rule;
}

std::pair<std::string_view, std::string_view> NameAndValue(std::string_view declaration) {
    // The first colon divides the two, so a value may hold colons of its own.
    const std::size_t colon = declaration.find(':');
    if (colon == npos) throw UIError("expected 'name: value', not '" + std::string(declaration) + "'");
    return {Trimmed(declaration.substr(0, colon)), Trimmed(declaration.substr(colon + 1))};
}

}  // namespace

StyleSheet::StyleSheet(std::string_view css, std::string file, const StyleSheet* theme) : _file(std::move(file)) {
    // A copy, so the sheet's own :root can replace a theme variable without changing the theme.
    if (theme) _variables = theme->_variables;
    const std::string text = WithoutComments(css);
    const auto lineOf = [&](std::string_view at) {
        return 1 + static_cast<int>(std::count(text.data(), at.data(), '\n'));
    };
    std::string_view position = text;
    try {
        for (std::string_view rest = Trimmed(text); !rest.empty();) {
            position = rest;
            const std::size_t open = rest.find('{');
            const std::size_t close = rest.find('}');
            // A missing '{' gives npos, which is greater than any real position, so the second
            // test catches it. The third catches a block inside a block.
            if (close == npos || close < open || rest.find('{', open + 1) < close) {
                throw UIError("expected 'selector { declarations }'");
            }
            AddRule(Trimmed(rest.substr(0, open)), rest.substr(open + 1, close - open - 1), position, lineOf(rest));
            rest = Trimmed(rest.substr(close + 1));
        }
    } catch (const UIError& error) {
        throw UIError(_file + ":" + std::to_string(lineOf(position)) + ": " + error.what());
    }
}

void StyleSheet::Validate(Problems& problems) {
    for (const StyleRule& rule : _rules) {
        for (const auto& [prop, value] : rule.declarations) {
            // Zero bits are passed over. A drawing that does not load is reported rather than
            // thrown, so the loop goes on to the rest.
            if (prop != Prop::BackgroundImage || value.bits == 0 || Resources::Load<Sprite>(TextOf(value.bits)))
                continue;
            problems.Add(_file + ":" + std::to_string(rule.line) + ": no drawing '" + TextOf(value.bits) + "'");
        }
    }
}

void StyleSheet::AddRule(std::string_view selectors, std::string_view body, std::string_view& position, int line) {
    std::vector<Declaration> declarations;
    for (std::string_view declaration : SplitList(body, ';')) {
        position = declaration;
        if (selectors != ":root") {
            Declare(declaration, declarations);
            continue;
        }
        const auto [name, value] = NameAndValue(declaration);
        if (!name.starts_with("--")) throw UIError(":root holds only variables");
        _variables[std::string(name)] = Substituted(value);
    }
    if (selectors == ":root") return;
    // The declarations are done, so an error from here on is reported at the selector.
    position = selectors;
    if (selectors.empty()) throw UIError("a rule needs a selector");
    for (std::string_view selector : SplitList(selectors, ',')) {
        StyleRule rule = ParseSelector(selector);
        rule.line = line;
        // Each selector of `A, B` becomes a rule with its own specificity and its own copy of the
        // declarations.
        rule.declarations = declarations;
        const SelectorStep& last = rule.steps.back();
        // A rule is filed under one key: name, else last class, else type, else 0 for a step like
        // `*` or `:hover`. Styler::Rematch looks up these same kinds of key, so the two must
        // change together. The size is read before the push, when it equals the new rule's index.
        _index[last.name ? last.name : last.classes.empty() ? last.type : last.classes.back()].push_back(_rules.size());
        _rules.push_back(std::move(rule));
    }
}

void StyleSheet::Declare(std::string_view declaration, std::vector<Declaration>& out) const {
    const auto [name, value] = NameAndValue(declaration);
    if (name.starts_with("--")) throw UIError("variables are declared under :root");
    ParseDeclaration(name, Substituted(value), out);
}

std::string StyleSheet::Substituted(std::string_view value) const {
    std::string result;
    // Inserted text is not scanned again, as a variable's value went through here before it was
    // stored. With `--gap` as 8px, `4px var(--gap)` becomes `4px 8px`.
    for (std::size_t start = value.find("var("); start != npos; start = value.find("var(")) {
        const std::size_t close = value.find(')', start);
        const std::string_view name = Trimmed(value.substr(start + 4, close - start - 4));
        const auto found = _variables.find(name);
        if (close == npos || found == _variables.end()) throw UIError("unknown variable '" + std::string(name) + "'");
        result.append(value.substr(0, start)).append(found->second);
        value.remove_prefix(close + 1);
    }
    return result.append(value);
}

const std::vector<std::size_t>& StyleSheet::RulesFor(Atom key) const {
    // Lets a key without rules return a reference that outlives the call.
    static const std::vector<std::size_t> none;
    const auto found = _index.find(key);
    return found == _index.end() ? none : found->second;
}

// Errors come out without file and line, which only the constructor adds.
std::vector<Declaration> StyleSheet::ParseInline(std::string_view text) const {
    std::vector<Declaration> declarations;
    for (std::string_view declaration : SplitList(text, ';')) Declare(declaration, declarations);
    return declarations;
}

}  // namespace engine::ui
