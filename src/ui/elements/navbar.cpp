/*
 * Switches between panes by matching the keys of tabs and panels. `Init` gathers both lists and
 * hooks up the clicks; a click then runs through `OnItemClicked` to `SelectPane`, which code may
 * also call directly. Focus, lock and notification are style classes on the tab, while
 * `_currentPane` remembers the key last selected.
 */
#include "ui/elements/navbar.h"

#include <algorithm>

#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using engine::ui::Element;
using engine::ui::Ref;

// The first match wins when several elements share a key, and null means there is none.
Element* WithKey(const std::vector<Ref<>>& elements, std::string_view key) {
    const auto found = std::ranges::find_if(elements, [key](const Ref<>& element) { return element->Key() == key; });
    return found == elements.end() ? nullptr : found->get();
}

std::vector<Ref<>> Named(const Element& root, std::string_view name) {
    std::vector<Ref<>> found;
    for (Element* element : root.QAll(name)) found.push_back(Share(element));
    return found;
}

}  // namespace

void Navbar::Init() {
    _navItems = Named(*this, "nav-item");
    _navPanels = Named(*this, "nav-panel");
    for (const Ref<>& item : _navItems) item->OnClick(this, &Navbar::OnItemClicked);
}

void Navbar::OnItemClicked(engine::ui::PointerEvent& event) {
    // The lock is tested only here, so `SelectPane` called from code still opens a locked pane.
    if (event.current->HasClass("nav-locked")) return;
    PlayClickSound();
    // `SelectPane` sets the focus only when a panel matches, so this call is what focuses a tab
    // without one.
    FocusItem(event.current);
    SelectPane(event.current->Key());
}

void Navbar::FocusItem(const Element* item) {
    for (const Ref<>& each : _navItems) each->EnableClass("nav-focused", each.get() == item);
}

void Navbar::SelectPane(std::string key) {
    const Element* panel = WithKey(_navPanels, key);
    const Element* item = WithKey(_navItems, key);
    if (!panel || !item) return;
    // Opening this pane clears its mark; marks on other tabs stay until `Notify` is called for
    // them.
    if (key == "pets") Notify(key, false);
    for (const Ref<>& each : _navPanels) each->SetDisplay(each.get() == panel);
    FocusItem(item);
    // Set before the event, so a listener that asks for `CurrentPane` gets the new one. The event
    // passes this call's own copy of the key, which stays the same even if a listener selects
    // another pane.
    _currentPane = key;
    OnNavItemSelected.Raise(key);
}

void Navbar::Lock(std::string_view key, bool locked) {
    if (Element* item = WithKey(_navItems, key)) item->EnableClass("nav-locked", locked);
}

void Navbar::Notify(std::string_view key, bool notified) {
    if (Element* item = WithKey(_navItems, key)) item->EnableClass("notify", notified);
}

void Navbar::PaneDisabled(std::string_view key, std::string defaultKey) {
    if (_currentPane == key) SelectPane(std::move(defaultKey));
}

}  // namespace game
