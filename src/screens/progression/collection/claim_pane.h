#pragma once

#include <algorithm>

#include "engine/ui/element.h"

namespace game {

class Navbar;

/// A pane of the collection window that lists things to claim, and marks its tab while one of them waits.
class ClaimPane : public engine::ui::Element {
public:
    /// Call it once the layout has filled the element.
    virtual void InitComponents(Navbar& navbar);

protected:
    explicit ClaimPane(std::string_view tabKey) : _tabKey(tabKey) {}

    /// Also marks the HUD's button, for as long as this or any other such pane has something waiting.
    void Notify(bool waiting);

    /// Sorts the list's rows, equals staying as they are. A list that is in order is left alone, and with it any tap.
    template <class Row, class Before>
    void SortRows(std::vector<Row*>& rows, Before before) {
        if (std::ranges::is_sorted(rows, before)) return;
        std::ranges::stable_sort(rows, before);
        for (Row* row : rows) _list->Append(row);
    }

    Element* _list = nullptr;

private:
    std::string_view _tabKey;
    Navbar* _navbar = nullptr;
    std::vector<ClaimPane*> _panes;
    bool _waiting = false;
};

}  // namespace game
