#pragma once

#include "engine/ui/element.h"

namespace game {

/// Tabs made of the "nav-item" and "nav-panel" elements within it, which are paired by their keys.
class Navbar : public engine::ui::Element {
public:
    engine::Event<const std::string&> OnNavItemSelected;

    /// Collects the items and panels. Call it before anything else.
    void Init();
    /// Does nothing unless both an item and a panel have the key.
    void SelectPane(std::string key);
    /// A locked item ignores clicks.
    void Lock(std::string_view key, bool locked);
    void Notify(std::string_view key, bool notified);
    /// Moves to the default pane if the withdrawn one is showing.
    void PaneDisabled(std::string_view key, std::string defaultKey);
    const std::string& CurrentPane() const { return _currentPane; }

private:
    void OnItemClicked(engine::ui::PointerEvent& event);
    void FocusItem(const Element* item);

    std::string _currentPane;
    std::vector<engine::ui::Ref<>> _navItems;
    std::vector<engine::ui::Ref<>> _navPanels;
};

}  // namespace game
