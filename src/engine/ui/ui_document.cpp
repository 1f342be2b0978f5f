/*
 * Builds the document from the layout on the first call of `Root` and hands out the same one
 * afterwards. The described fields are read only at that moment.
 */
#include "engine/ui/ui_document.h"

#include "engine/assets/resources.h"
#include "engine/ui/layout.h"

namespace engine::ui {

UIDocument::UIDocument(std::string_view layoutPath, int sortingOrder)
    : _layout(&Resources::Require<Layout>(layoutPath)), _sortingOrder(sortingOrder) {}

void UIDocument::Describe(Fields& fields) {
    fields.Required("layout", _layout);
    fields("sortingOrder", _sortingOrder);
    fields("panelName", _panelName);
}

Document* UIDocument::Root() {
    if (!_root) {
        _root = std::make_shared<Document>();
        _root->panelName = _panelName;
        _root->SetSortingOrder(_sortingOrder);
        // `Root` may be called before `OnEnable`, so the document takes its first state from the
        // component and its object.
        _root->SetActive(IsEnabled() && GetObject().IsActive());
        if (_layout) _layout->Build(*_root);
    }
    return _root.get();
}

}  // namespace engine::ui
