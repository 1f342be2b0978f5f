#pragma once

#include <map>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/ui/style.h"

namespace engine::ui {

/// The states that a selector can ask for, as bits.
enum class State : std::uint8_t { Hover = 1, Active = 2, Focus = 4, Disabled = 8, Checked = 16 };

/// What one element must be, as in `Label#title.big:disabled`. An atom of 0 asks nothing.
struct SelectorStep {
    Atom type = 0;
    Atom name = 0;
    std::vector<Atom> classes;
    std::uint8_t states = 0;
    bool isChildOfPrevious = false;
};

struct StyleRule {
    std::vector<SelectorStep> steps;
    int specificity = 0;
    int line = 0;
    std::vector<Declaration> declarations;
};

/// A parsed style sheet. Variables are declared under `:root` and filled in while parsing.
class StyleSheet : public Asset {
public:
    /// Throws UIError with `file` and the line. The variables of `theme`, if given, can be used too.
    StyleSheet(std::string_view css, std::string file, const StyleSheet* theme = nullptr);

    void Validate(Problems& problems) override;

    const std::vector<StyleRule>& Rules() const { return _rules; }
    /// The rules whose last step hinges on this name, class or type; under 0, those that hinge on none.
    const std::vector<std::size_t>& RulesFor(Atom key) const;
    /// Parses "a: b; c: d" with this sheet's variables.
    std::vector<Declaration> ParseInline(std::string_view text) const;

private:
    void AddRule(std::string_view selectors, std::string_view body, std::string_view& position, int line);
    void Declare(std::string_view declaration, std::vector<Declaration>& out) const;
    std::string Substituted(std::string_view value) const;

    std::string _file;
    std::map<std::string, std::string, std::less<>> _variables;
    std::vector<StyleRule> _rules;
    std::unordered_map<Atom, std::vector<std::size_t>> _index;
};

}  // namespace engine::ui
