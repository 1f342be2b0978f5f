#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// The root of an element tree, as large as the panel. It is on screen for as long as it lives and is active.
class Document : public Element {
public:
    Document();
    ~Document() override;

    /// Higher orders are drawn later and take the pointer first. Setting it, even to the same value, puts the document
    /// on top of its equals.
    void SetSortingOrder(int order);
    int SortingOrder() const { return _sortingOrder; }
    void SetActive(bool active) { _active = active; }
    bool IsActive() const { return _active; }

    /// Brings style and layout up to date.
    void Refresh();

    /// What a hit test reports, so that the game can let taps through some documents.
    std::string panelName;

private:
    int _sortingOrder = 0;
    bool _active = true;
};

}  // namespace engine::ui
