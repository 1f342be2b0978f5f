#pragma once

#include "engine/ui/label.h"

namespace engine::ui {

/// A page of a tab view. Its header, which has the class "tab", stands in the view's header row.
class Tab : public Element {
public:
    explicit Tab(std::string_view label = {});

    void SetLabel(std::string_view label) { _label->SetText(label); }
    /// Hide or disable it to withhold the tab. It is named after the tab, with "-header" added.
    Element* Header() const { return _header.get(); }
    void ReadAttributes(Attributes& attributes) override;

private:
    Ref<> _header;
    Label* _label;
};

/// A row of headers over the one `Tab` that is shown. Tabs are added, removed and cleared like any children; the first
/// becomes the active one.
class TabView : public Element {
public:
    TabView();

    /// The previous tab, which may be null, and the new one. Also raised when code picks the tab.
    Event<Tab*, Tab*> ActiveTabChanged;

    std::vector<Tab*> Tabs() const;
    Tab* ActiveTab() const { return _active.Get(); }
    void SetActiveTab(Tab* tab);
    /// Does nothing when there is no such tab.
    void SelectTab(int index);
    /// The row of headers, which may be given other elements too.
    Element* Headers() const { return _headers; }
    Element* Content() override { return _pages; }

private:
    class Pages;

    void AdoptTabs();

    Element* _headers;
    Element* _pages;
    std::vector<Ref<Tab>> _adopted;
    Handle<Tab> _active;
};

}  // namespace engine::ui
