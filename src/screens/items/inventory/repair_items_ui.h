#pragma once

#include <memory>

#include "screens/items/inventory/enhancement_item_slot.h"

namespace game {

class ItemManagementUI;

/// The inventory window's repair mode: first the worn item is chosen, then the material to use up on it.
class RepairItemsUI : public engine::Object {
public:
    using Stack = std::shared_ptr<ItemDetail>;

    RepairItemsUI(ItemManagementUI& window, engine::ui::Element& root);

    void SetSelectedItem(Stack stack);
    void Clear();

    /// False for null, and for a stack that has no durability or all of it.
    static bool NeedsRepair(const ItemDetail* stack);

private:
    enum class RepairState { SelectItem, SelectFodder };

    RepairState State() const { return _selectedItem ? RepairState::SelectFodder : RepairState::SelectItem; }
    void UpdateUIForState();
    void HandleItemSelection(Stack stack);
    void HandleFodderSelection(Stack stack);
    void OnEnhanceClick();

    ItemManagementUI& _window;
    engine::ui::Element& _root;
    EnhancementItemSlot _upgradableItemSlot, _fodderItemSlot;
    engine::ui::Element* _enhanceButton;
    engine::ui::Label* _successChanceLabel;
    Stack _selectedItem, _fodderItem;
};

}  // namespace game
