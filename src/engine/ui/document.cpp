/*
 * Keeps each document in the UI system's sorted list from construction to destruction, and
 * refreshes style before layout.
 */
#include "engine/ui/document.h"

#include <algorithm>

#include "engine/ui/styler.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Document::Document() {
    SetBaseType("Document");
    SetSortingOrder(0);
}

Document::~Document() {
    if (UISystem* system = UISystem::Find()) std::erase(system->_documents, this);
}

void Document::SetSortingOrder(int order) {
    _sortingOrder = order;
    auto& documents = UISystem::Get()._documents;
    // Leaving the list first avoids a second entry, and upper_bound then places the document after
    // its equals.
    std::erase(documents, this);
    documents.insert(std::ranges::upper_bound(documents, order, {}, &Document::SortingOrder), this);
}

void Document::Refresh() {
    if (!_active) return;
    // Must precede HasDisplay, which reads the computed style.
    if (_needsValues || _childNeedsStyle) Styler::ResolveTree(*this);
    if (!HasDisplay()) return;
    const Vec2 panel = UISystem::Get().PanelSize();
    Arrange({panel.x, panel.y});
}

}  // namespace engine::ui
