/*
 * Finds shown elements by path, picks points at which they can be tapped and describes them as
 * text. FindAllShown narrows a list of scopes step by step, starting from the active documents,
 * and FindShown takes the first match. DumpShown walks the trees of the active documents through
 * Dump, which uses Describe for each line it writes.
 */
#include "engine/ui/inspector.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/ui/element_registry.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/style_values.h"

namespace engine::ui {
namespace {

// The step needs at least one character, since substr(1) throws on an empty one.
bool Fits(Element& element, std::string_view step) {
    const std::string_view rest = step.substr(1);
    switch (step.front()) {
        case '.': return element.HasClass(rest);
        case '@': return element.Key() == rest;
        // The rest still ends in the closing bracket, so the type name gets one too before they
        // are compared.
        case '<': return TextOf(ElementTypeName(typeid(element))) + ">" == rest;
        case '=':
            // The whole text must match, and an underscore in the step fits a space or an
            // underscore: "=Play_now" finds both "Play now" and "Play_now".
            return std::ranges::equal(element.ShownText(), rest,
                                      [](char a, char b) { return a == b || (a == ' ' && b == '_'); });
        default: return element.Name() == step;
    }
}

std::optional<std::size_t> TakeIndex(std::string_view& step) {
    const std::size_t open = step.rfind('[');
    std::size_t index = 0;
    // "Item[2]" gives 2 and leaves "Item". A step that begins with its bracket, or has no number
    // in it, is left whole and gets matched as it stands.
    if (open == step.npos || open == 0 || !step.ends_with(']')) return std::nullopt;
    if (std::from_chars(&step[open + 1], &step.back(), index).ec != std::errc{}) return std::nullopt;
    step = step.substr(0, open);
    return index;
}

void Dump(Element& element, int depth, std::string& out) {
    if (!element.IsDisplayed()) return;
    const std::string text = element.ShownText();
    // An element that is displayed but left out here still has its children visited. Only a
    // printed one raises the depth, so the children of one left out take its indent.
    if (element.IsShown() && !(element.Name().empty() && element.Key().empty() && text.empty())) {
        const Rect rect = element.WorldRect();
        out += fmt::format("{:{}}{}{}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]\n", "", 2 * depth++, Describe(element),
                           text.empty() ? "" : " \"" + text + "\"", element.IsEnabledSelf() ? "" : " (disabled)",
                           rect.x, rect.y, rect.width, rect.height);
    }
    for (const Ref<>& child : element.OwnChildren()) Dump(*child, depth, out);
}

}  // namespace

std::vector<Element*> FindAllShown(std::string_view path) {
    std::vector<Element*> scopes;
    for (Document* document : Documents()) {
        // Inserting at the front reverses the order, so the last document is searched first.
        if (document->IsActive() && document->IsDisplayed()) scopes.insert(scopes.begin(), document);
    }
    std::vector<Element*> matches;
    bool isFirst = true;
    for (std::string_view step : SplitList(path, '/')) {
        const auto index = TakeIndex(step);
        matches.clear();
        for (Element* scope : scopes) {
            std::vector<Element*> candidates = scope->QAll();
            // Only the first step can match a scope itself, which lets a path begin with a
            // document's name.
            if (isFirst) candidates.insert(candidates.begin(), scope);
            for (Element* element : candidates) {
                // Nested scopes can reach the same element twice, and a duplicate would shift the
                // indexes.
                if (Fits(*element, step) && element->IsShown() && !std::ranges::count(matches, element))
                    matches.push_back(element);
            }
        }
        // The index counts over the matches of all scopes together. With three matches, [2] leaves
        // the last and [3] leaves none, so that later steps find nothing either.
        if (index) matches = *index < matches.size() ? std::vector{matches[*index]} : std::vector<Element*>{};
        scopes = matches;
        isFirst = false;
    }
    return matches;
}

Element* FindShown(std::string_view path) {
    const std::vector<Element*> matches = FindAllShown(path);
    return matches.empty() ? nullptr : matches.front();
}

void ScrollIntoView(Element& element) {
    // Works outwards, and each view scrolls to the element itself, not to the view inside it.
    for (auto* view = element.Ancestor<ScrollView>(); view; view = view->Ancestor<ScrollView>())
        view->ScrollTo(&element);
}

std::optional<Vec2> TapPoint(Element& element) {
    const Rect rect = element.WorldRect();
    if (rect.IsEmpty()) return std::nullopt;
    // The centre is tried first, then points a fifth of the way in from each side, so a partly
    // covered element can still be tapped.
    for (const Vec2 spot : {Vec2{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}) {
        const Vec2 point = PanelToScreen({rect.x + rect.width * spot.x, rect.y + rect.height * spot.y});
        Element* hit = SafeArea().Contains(point) ? PickAtScreen(point) : nullptr;
        // A part that takes no pointer itself, such as a caption, is tapped through what lies around it.
        const bool around = hit && hit->Contains(&element) && !PointerRouter::TakesPointer(element);
        if (element.Contains(hit) || around) return point;
    }
    return std::nullopt;
}

std::string TextWithin(Element& element) {
    std::vector<Element*> parts = element.QAll();
    parts.insert(parts.begin(), &element);
    std::string text;
    for (Element* part : parts) {
        const std::string own = part->ShownText();
        if (!own.empty() && part->IsShown()) text += (text.empty() ? "" : " ") + own;
    }
    return text;
}

std::string Describe(Element& element) {
    const Atom type = ElementTypeName(typeid(element));
    // A type without a registered name is told apart by its place: with a parent it is an Element,
    // without one a Document.
    std::string text = type ? TextOf(type) : element.Parent() ? "Element" : "Document";
    if (!element.Name().empty()) text += " #" + element.Name();
    if (!element.Key().empty()) text += " @" + element.Key();
    for (Atom name : element.Classes()) text += " ." + TextOf(name);
    return text;
}

std::string DumpShown() {
    std::string out;
    for (Document* document : Documents()) {
        if (document->IsActive()) Dump(*document, 0, out);
    }
    return out;
}

}  // namespace engine::ui
