#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/scenes/preseter.h"
#include "ports/item_grid.h"
#include "screens/items/inventory/item_slot.h"

namespace game {

/// Shows a storage as pages of cells, in the inventory window above it. The storage tells it of every change.
class ItemCollectionUI : public engine::Component, public IPreseter, public IItemGrid {
public:
    using Slot = engine::ui::Ref<StorageSlot>;

    void Describe(engine::Fields& fields) override;
    void CustomAwake() override;

    void CreateSlots(int openSlots, int totalSlots) override;
    void EnableSlots(int count) override;
    void LoadState(const std::vector<ItemSlot::Stack>& stacks) override;
    void SetItem(int index, ItemSlot::Stack stack) override;
    void UpdateUI() override;

    const std::vector<Slot>& Slots() const { return _slots; }
    /// The cells of the current page.
    std::span<const Slot> ActiveSlots() const;
    /// The cell of that very stack, or null.
    StorageSlot* SlotOf(const ItemDetail* stack) const;
    /// The cell, or else the tab of its page while that is not showing.
    engine::ui::Element* WayTo(const StorageSlot& slot) const;

    void ChangeTab(int page);
    /// Turns to the page whose tab lies under most of a dragged icon.
    void TryChangeTab(const engine::Rect& icon);

protected:
    explicit ItemCollectionUI(const char* areaName) : _areaName(areaName) {}

private:
    void CreateTabs(engine::ui::Element& area);
    void UpdateTabs();
    virtual Slot CreateSlot(ItemManagementUI& window, int index) const = 0;

    const char* _areaName;
    int _slotsPerTab = 25, _activeSlotCount = 0, _currentTab = 0;
    engine::ui::Element* _slotContainer = nullptr;
    std::vector<engine::ui::Element*> _tabs;
    std::vector<Slot> _slots;
};

class InventoryUI : public ItemCollectionUI {
public:
    InventoryUI() : ItemCollectionUI("Inventory") {}

private:
    Slot CreateSlot(ItemManagementUI& window, int index) const override {
        return std::make_shared<InventorySlot>(window, index);
    }
};

class StashUI : public ItemCollectionUI {
public:
    StashUI() : ItemCollectionUI("Stash") {}

private:
    Slot CreateSlot(ItemManagementUI& window, int index) const override {
        return std::make_shared<StashSlot>(window, index);
    }
};

}  // namespace game
