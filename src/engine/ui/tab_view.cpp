/*
 * Keeps a row of tab headers in step with the pages of a view and shows one page at a time. A
 * change among the children of the page area leads to `AdoptTabs`, which lets go of tabs that have
 * left and takes in new ones. Header clicks, indices and code all end in `SetActiveTab`, which
 * switches the pages and raises the event.
 */
#include "engine/ui/tab_view.h"

#include "engine/ui/graphics.h"

namespace engine::ui {

// The header is owned by the tab but is not its child, so it can stand in the view's row while the
// tab stands among the pages.
Tab::Tab(std::string_view label) : _header(std::make_shared<Element>("tab")), _label(_header->Add<Label>(label)) {
    SetBaseType("Tab");
}

void Tab::ReadAttributes(Attributes& attributes) {
    SetLabel(attributes.Text("label").value_or(""));
    // `Add` makes the icon a child of the header, and `Insert` then puts it in front of the label.
    if (const Sprite* icon = attributes.Image("icon")) _header->Insert(0, _header->Add<Image>(icon, "icon"));
}

class TabView::Pages : public Element {
public:
    Pages() : Element("tab-view__pages") {}

private:
    void OnChildrenChanged() override {
        if (auto* view = Ancestor<TabView>()) view->AdoptTabs();
    }
};

TabView::TabView() : _headers(AddPart("tabs")), _pages(AddPart<Pages>()) {
    SetBaseType("TabView");
}

std::vector<Tab*> TabView::Tabs() const {
    std::vector<Tab*> tabs;
    for (const Ref<>& page : _pages->Children()) {
        if (auto* tab = dynamic_cast<Tab*>(page.get())) tabs.push_back(tab);
    }
    return tabs;
}

// `_adopted` holds references, so a tab that was taken out is still there for its header to be
// removed and unsubscribed. The click handler keeps a plain pointer to the tab and relies on this.
void TabView::AdoptTabs() {
    std::erase_if(_adopted, [this](const Ref<Tab>& tab) {
        if (tab->Parent() == _pages) return false;
        tab->Header()->RemoveFromParent();
        tab->Header()->Unsubscribe(this);
        if (_active.Get() == tab.get()) _active = {};
        return true;
    });
    for (Tab* tab : Tabs()) {
        // A header already in the row marks a tab adopted earlier; going on would subscribe to its
        // clicks again and hide the active page.
        if (tab->Header()->Parent() == _headers) continue;
        _adopted.push_back(Share(tab));
        tab->SetDisplay(false);
        Element* header = _headers->Append(tab->Header());
        header->SetState(State::Checked, false);
        if (!tab->Name().empty()) header->SetName(tab->Name() + "-header");
        header->OnClick(this, [this, tab] { SetActiveTab(tab); });
    }
    // Of A, B and C with A active, removing A cleared `_active` above, so B is picked and the
    // event carries null and B.
    if (!_active) SelectTab(0);
}

void TabView::SetActiveTab(Tab* tab) {
    Tab* previous = _active.Get();
    if (!tab || tab == previous || tab->Parent() != _pages) return;
    // Set before the event is raised, so handlers that ask for `ActiveTab` get the new one.
    _active = tab;
    for (Tab* each : Tabs()) {
        each->SetDisplay(each == tab);
        each->Header()->SetState(State::Checked, each == tab);
    }
    ActiveTabChanged.Raise(previous, tab);
}

void TabView::SelectTab(int index) {
    const std::vector<Tab*> tabs = Tabs();
    if (index >= 0 && index < std::ssize(tabs)) SetActiveTab(tabs[index]);
}

}  // namespace engine::ui
