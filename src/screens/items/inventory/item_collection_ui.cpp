/*
 * Lays a storage out as pages of cells under a row of tabs. The cells are created once for the
 * full size, and opening more of them only changes their state; the container is then refilled
 * with the current page alone. Cells on other pages still exist and keep taking stacks, so lookups
 * search all of them. CustomAwake has to find the container and tabs before cells are created,
 * since creating them redraws the page.
 */
#include "screens/items/inventory/item_collection_ui.h"

#include "screens/items/inventory/item_management_ui.h"

namespace game {

using engine::ui::Element;

void ItemCollectionUI::Describe(engine::Fields& fields) {
    fields("slotsPerTab", _slotsPerTab);
    // The page size is a divisor in WayTo, so zero must be ruled out here.
    fields.Check(_slotsPerTab > 0, "a page needs a slot");
}

void ItemCollectionUI::CustomAwake() {
    Element* area = GetComponentInParent<engine::ui::UIDocument>()->Root()->Require(_areaName);
    _slotContainer = area->Require("SlotContainer");
    CreateTabs(*area);
}

void ItemCollectionUI::CreateTabs(Element& area) {
    _tabs = area.Require("Tabs")->QAll("Tab");
    for (int page = 0; page < std::ssize(_tabs); ++page) _tabs[page]->OnClick(this, [this, page] { ChangeTab(page); });
}

void ItemCollectionUI::CreateSlots(int openSlots, int totalSlots) {
    ItemManagementUI& window = *GetComponentInParent<ItemManagementUI>();
    _slots.clear();
    for (int index = 0; index < totalSlots; ++index) _slots.push_back(CreateSlot(window, index));
    EnableSlots(openSlots);
}

void ItemCollectionUI::EnableSlots(int count) {
    // Asking for more open cells than exist opens them all.
    _activeSlotCount = std::min(count, static_cast<int>(_slots.size()));
    for (const Slot& slot : _slots) slot->SetOpened(slot->Index() < _activeSlotCount);
    UpdateUI();
}

void ItemCollectionUI::LoadState(const std::vector<ItemSlot::Stack>& stacks) {
    for (int index = 0; index < std::ssize(stacks); ++index) SetItem(index, stacks[index]);
}

void ItemCollectionUI::SetItem(int index, ItemSlot::Stack stack) {
    if (index >= 0 && index < std::ssize(_slots)) _slots[index]->HoldItem(std::move(stack));
}

void ItemCollectionUI::UpdateUI() {
    _slotContainer->Clear();
    for (const Slot& slot : ActiveSlots()) _slotContainer->Append(slot);
    UpdateTabs();
}

void ItemCollectionUI::UpdateTabs() {
    for (int page = 0; page < std::ssize(_tabs); ++page) {
        // A tab is locked when its first cell isn't open. With 25 cells a page and 30 open, page 1
        // starts at 25 and is open, page 2 starts at 50 and is locked.
        _tabs[page]->EnableClass("locked", page * _slotsPerTab >= _activeSlotCount);
        _tabs[page]->EnableClass("tab-focused", page == _currentTab);
    }
}

// Both ends are clamped: of 60 cells at 25 a page, page 2 starts at 50 and has 10, and a page past
// the end is an empty span.
std::span<const ItemCollectionUI::Slot> ItemCollectionUI::ActiveSlots() const {
    const std::size_t first = std::min<std::size_t>(_currentTab * _slotsPerTab, _slots.size());
    return std::span(_slots).subspan(first, std::min<std::size_t>(_slotsPerTab, _slots.size() - first));
}

StorageSlot* ItemCollectionUI::SlotOf(const ItemDetail* stack) const {
    const auto found =
        std::ranges::find_if(_slots, [stack](const Slot& slot) { return slot->CurrentItem().get() == stack; });
    return stack && found != _slots.end() ? found->get() : nullptr;
}

Element* ItemCollectionUI::WayTo(const StorageSlot& slot) const {
    const int page = slot.Index() / _slotsPerTab;
    return page == _currentTab || page >= std::ssize(_tabs) ? _slots[slot.Index()].get() : _tabs[page];
}

void ItemCollectionUI::ChangeTab(int page) {
    if (std::exchange(_currentTab, page) == page) return;
    UpdateUI();
    PlayClickSound();
}

void ItemCollectionUI::TryChangeTab(const engine::Rect& icon) {
    float bestShare = 0.6f;
    int best = _currentTab;
    for (int page = 0; page < std::ssize(_tabs); ++page) {
        const engine::Rect overlap = icon.Intersection(_tabs[page]->WorldRect());
        const float share = overlap.width * overlap.height / (icon.width * icon.height);
        // Written as a negated comparison so that a share that is not a number, from an icon
        // without area, is skipped too. If no tab passes the starting share, the current page
        // stays.
        if (!(share > bestShare)) continue;
        bestShare = share;
        best = page;
    }
    ChangeTab(best);
}

}  // namespace game
