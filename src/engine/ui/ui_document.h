#pragma once

#include "engine/scene/component.h"
#include "engine/ui/document.h"

namespace engine::ui {

class Layout;

/// Puts a layout on the screen for as long as its object is active.
class UIDocument : public Component {
public:
    UIDocument() = default;
    explicit UIDocument(std::string_view layoutPath, int sortingOrder = 0);

    void Describe(Fields& fields) override;

    /// Built on first use, so it is there for any component's `Awake`. It lasts while the object is switched off.
    Document* Root();
    int SortingOrder() { return Root()->SortingOrder(); }
    void SetSortingOrder(int order) { Root()->SetSortingOrder(order); }

private:
    void OnEnable() override { Root()->SetActive(true); }
    void OnDisable() override { Root()->SetActive(false); }

    Layout* _layout = nullptr;
    int _sortingOrder = 0;
    std::string _panelName;
    Ref<Document> _root;
};

}  // namespace engine::ui
