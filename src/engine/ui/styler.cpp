/*
 * Works out the style of elements and moves it over time. ResolveTree and ResolvePath resolve a
 * parent before its children, since Recompute copies inherited values from the parent. ResolveSelf
 * matches rules again if needed; Recompute then layers the values and either sets them through
 * Assign or starts a transition, which Advance steps and SettleNow cuts short. Assign marks the
 * layout and the children that a changed value touches, so inherited changes reach the children at
 * their next resolve.
 */
#include "engine/ui/styler.h"

#include <algorithm>

#include "engine/ui/element_registry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Styler::ResolveTree(Element& root) {
    ResolveSelf(root);
    // Without display, the flag stays set and the work below waits; Assign passes the flag up
    // again when Display changes.
    if (!root._childNeedsStyle || !root.HasDisplay()) return;
    for (const Ref<>& child : root._children) {
        if (child->_needsValues || child->_childNeedsStyle) ResolveTree(*child);
    }
    root._childNeedsStyle = false;
}

void Styler::ResolvePath(Element& element) {
    if (element._parent) ResolvePath(*element._parent);
    ResolveSelf(element);
}

// Ends the transitions of the whole subtree at their targets, hidden elements included, and raises
// no transition-end event. An element is settled before its children, because its final inherited
// values can start transitions in them, which are then ended in turn.
void Styler::SettleNow(Element& element) {
    ResolvePath(element);
    for (const auto& transition : std::exchange(element._transitions, {}))
        Assign(element, transition.prop, transition.to);
    for (const Ref<>& child : element._children) SettleNow(*child);
}

void Styler::ResolveSelf(Element& element) {
    if (!element._needsValues) return;
    if (element._needsMatching) {
        Rematch(element);
        // Selectors also ask about ancestors, so a change here can alter what matches below.
        for (const Ref<>& child : element._children) child->InvalidateStyle(true);
    }
    element._needsMatching = element._needsValues = false;
    Recompute(element);
}

// Works from the last step back to the first: the element must fit `step`, and its ancestors the
// steps before it.
bool Styler::Matches(const StyleRule& rule, std::size_t step, const Element& element) {
    const SelectorStep& wanted = rule.steps[step];
    if (wanted.name && wanted.name != element._name) return false;
    for (Atom name : wanted.classes) {
        if (std::ranges::find(element._classes, name) == element._classes.end()) return false;
    }
    if (wanted.type && wanted.type != element._baseType && wanted.type != ElementTypeName(typeid(element)))
        return false;
    if (wanted.states) {
        // Disabled is worked out from IsEnabled at each match and added to the stored states.
        const int states = element._states | (element.IsEnabled() ? 0 : static_cast<int>(State::Disabled));
        if ((states & wanted.states) != wanted.states) return false;
    }
    if (step == 0) return true;
    // If a nearer ancestor fails, those further up are tried. Take `.a > .b .c` with c in b in b
    // in a: the parent of the inner b is not `.a`, but that of the outer b is.
    for (const Element* above = element._parent; above; above = above->_parent) {
        if (Matches(rule, step - 1, *above)) return true;
        if (wanted.isChildOfPrevious) break;
    }
    return false;
}

void Styler::Rematch(Element& element) {
    // A sheet reaches everything under the element that it was added to; the nearer sheet wins a tie.
    std::vector<const StyleSheet*> sheets;
    for (const Element* holder = &element; holder; holder = holder->_parent) {
        // Going up while inserting at the front leaves the outermost sheets first; the theme then
        // goes before them all.
        sheets.insert(sheets.begin(), holder->_sheets.begin(), holder->_sheets.end());
    }
    sheets.insert(sheets.begin(), &UISystem::Get().Theme());

    std::vector<Atom> keys = element._classes;
    keys.insert(keys.end(), {0, element._name, element._baseType, ElementTypeName(typeid(element))});
    std::ranges::sort(keys);
    // A repeated key, such as a base type equal to the element's own type, would add the same
    // rules twice.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    auto& matched = element._matchedRules;
    matched.clear();
    for (const StyleSheet* sheet : sheets) {
        // An offset rather than an iterator, which push_back could invalidate.
        const auto first = std::ssize(matched);
        for (Atom key : keys) {
            for (std::size_t index : sheet->RulesFor(key)) {
                const StyleRule& rule = sheet->Rules()[index];
                if (Matches(rule, rule.steps.size() - 1, element)) matched.push_back(&rule);
            }
        }
        std::sort(matched.begin() + first, matched.end());  // Addresses within a sheet follow its order.
    }
    // Being stable, the sort keeps the order of sheets, and of rules within a sheet, at equal
    // specificity. Recompute applies the rules in this order, so the last one wins.
    std::ranges::stable_sort(matched, {}, &StyleRule::specificity);
}

void Styler::Recompute(Element& element) {
    ComputedStyle target = ComputedStyle::Initial();
    if (element._parent) {
        // Relies on the inherited properties standing together in Prop, beginning with FontSize.
        for (Prop prop = Prop::FontSize; IsInherited(prop); prop = After(prop, 1)) {
            target[prop] = element._parent->FlexStyle()[prop];
        }
        // Only "none" is handed down: a blocker's empty containers do not block on their own account.
        if (target.Is(Prop::PointerEvents, Keyword::All)) target[Prop::PointerEvents] = StyleValue::Of(Keyword::Auto);
    }
    for (const StyleRule* rule : element._matchedRules) {
        for (const auto& [prop, value] : rule->declarations) target[prop] = value;
    }
    for (const auto& [prop, value] : element._inline) target[prop] = value;

    // The first style is set whole and without transitions, as there is nothing to blend from.
    if (!element._style) {
        element._style = std::make_unique<ComputedStyle>(target);
        if (element._parent) element._parent->InvalidateLayout();
        return;
    }
    auto& running = element._transitions;
    const bool wasRunning = !running.empty();
    for (Prop prop{}; prop != Prop::Count; prop = After(prop, 1)) {
        const StyleValue current = (*element._style)[prop];
        if (wasRunning) {
            const auto under = std::ranges::find(running, prop, &Element::RunningTransition::prop);
            // A transition already bound for this target goes on undisturbed. With a new target it
            // is dropped and the next one begins at the current value: caught at 40 on the way
            // from 0 to 100, it turns back from 40.
            if (under != running.end() && under->to == target[prop]) continue;
            if (under != running.end()) running.erase(under);
        }
        if (current == target[prop]) continue;
        const TransitionTiming* timing = FindTransition(target, prop);
        if (timing && CanBlend(current, target[prop])) {
            running.push_back({prop, current, target[prop], *timing});
        } else {
            Assign(element, prop, target[prop]);
        }
    }
    if (!running.empty()) UISystem::Get().Animate(element);
}

void Styler::Assign(Element& element, Prop prop, StyleValue value) {
    // An unchanged value ends here, which spares the layout and the children.
    if (std::exchange((*element._style)[prop], value) == value) return;
    if (AffectsLayout(prop)) element.InvalidateLayout();
    if (prop == Prop::Display && element._parent) element._parent->InvalidateLayout();
    if (IsInherited(prop)) {
        for (const Ref<>& child : element._children) child->InvalidateStyle(false);
    }
    // What changed within it while it was hidden is now due.
    if (prop == Prop::Display && element._childNeedsStyle) {
        // ResolveTree cleared the flags above when it passed the hidden element by, and it does
        // not come down here without them.
        for (Element* above = element._parent; above; above = above->_parent) above->_childNeedsStyle = true;
    }
}

bool Styler::Advance(Element& element, float seconds) {
    std::vector<std::string_view> ended;
    std::erase_if(element._transitions, [&](Element::RunningTransition& transition) {
        transition.elapsed += seconds;
        // With a delay of 0.2 and a duration of 0.5, 0.45 elapsed gives a time of 0.25 and so t =
        // 0.5. A duration of 0 never reaches the division.
        const float time = transition.elapsed - transition.timing.delay;
        if (time < 0) return false;
        if (time < transition.timing.duration) {
            const float t = Eased(transition.timing.easing, time / transition.timing.duration);
            Assign(element, transition.prop, Blend(transition.from, transition.to, t));
            return false;
        }
        Assign(element, transition.prop, transition.to);
        if (!element._listeners || !element._listeners->transitionEnd.HasSubscribers()) return true;
        const std::string_view name = PropertyName(transition.prop);
        if (std::ranges::count(ended, name) == 0) ended.push_back(name);
        return true;
    });
    // Raised only once erase_if is done, since a handler may change the list. The return value is
    // read afterwards, so it counts a transition that a handler started.
    for (std::string_view name : ended) element._listeners->transitionEnd.Raise(name);
    return !element._transitions.empty();
}

}  // namespace engine::ui
