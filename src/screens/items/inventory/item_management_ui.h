#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "foundation/scenes/preseter.h"
#include "ports/inventory_screen.h"
#include "screens/items/inventory/item_collection_ui.h"
#include "screens/items/inventory/item_drag.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class EnhanceItemsUI;
class InventoryItemDescription;
class RepairItemsUI;
class ShopItem;

NAMED_ENUM(InventoryModal, Equipment, Shop, Stash, Cosmetics, EnhanceItems, Unknown, Repair);

/// The inventory window. Beside the hero's grid it shows, by mode, the equipment, a vendor's list, the stash, the
/// cosmetics, or the enhance or repair panel. It keeps track of what is selected, and no item data of its own.
class ItemManagementUI : public UIControllerBase, public IPreseter, public IInventoryScreen {
public:
    using Stack = ItemSlot::Stack;

    ItemManagementUI();
    ~ItemManagementUI() override;

    void Describe(engine::Fields& fields) override;
    void CustomAwake() override;
    void ShowUiWindow() override;
    void HideUiWindow() override;

    IWindow& Window() override { return *this; }
    void ShowModal(const std::string& page) override;
    void FillCraftWindow(const VendorShopList& list, VendorController& vendor) override;
    void ClearCraftWindow() override;
    void SetStock(const VendorItem& offer, int stock) override;
    IItemGrid* InventoryGrid() override { return &Inventory(); }
    IItemGrid* StashGrid() override { return &Stash(); }
    void ClearSelection() override;
    void ClearEquipment() override;
    void SetEquipment(EquipmentType type, Stack stack) override;
    void HaveUnclaimedItems(int count) override;
    void ShowFirstTab() override { _inventory->ChangeTab(0); }
    engine::ui::Element* RootElement() const override { return Root; }
    Item* SelectedItem() const override;
    engine::ui::Element* GetShopItem(const std::string& guid) const override;
    engine::ui::Element* FindInventorySlot(const ItemTest& matches) const override;
    engine::ui::Element* FindEquipmentSlot(const ItemTest& matches) const override;

    InventoryUI& Inventory() const { return *_inventory; }
    StashUI& Stash() const { return *_stash; }
    const std::vector<EquipmentSlot*>& EquipmentSlots() const { return _equipmentSlots; }
    InventoryItemDescription& ItemDescription() const { return *_itemDescription; }
    ItemDrag& Drag() const { return *_drag; }
    InventoryModal Mode() const { return _currentModal; }
    VendorController* Vendor() const;

    /// Focuses the slot and shows its stack in the panel that the mode uses.
    void Select(ItemSlot& slot);
    /// Switches to the enhance panel with that stack on it.
    void EnhanceItem(ItemSlot& slot);
    /// Redraws the cell of a stack that was changed in place.
    void UpdateSlot(const ItemDetail* stack);

    // The marks on the grid: the tapped slot, a material, and the item being repaired.
    void ClearFocus();
    void MarkItem(const ItemDetail& stack);
    void ClearMark();
    void FocusLockItem(const ItemDetail& stack);
    void ClearFocusLock();

    // Which inventory slots can be tapped.
    /// True leaves only what can be enhanced; false unlocks them all.
    void InventorySlotsManipulation(bool disableNonEnhanceable);
    void LockAll();
    /// Does nothing outside the repair mode.
    void LockNotRepairableItems();
    /// Leaves only the materials for repairing that stack.
    void LockRepairItems(const ItemDetail& repaired);

private:
    void RegisterCallbacks() override;
    void CloseButtonCallback() override;
    void LateUpdate() override;

    void WithdrawModeState();
    /// A slot or a vendor's line.
    void Focus(engine::ui::Element& chosen);
    /// Locks every inventory slot but those whose stack, null for an empty one, passes the test.
    void LockAllBut(const std::function<bool(const ItemDetail*)>& stays);
    void SelectShopItem(ShopItem& line);
    void CurrencyStoreOnOnChange();
    void UpdateStats();

    void InventoryBtnClick() { ShowModal("Equipment"); }
    void CosmeticsBtnClick() { ShowModal("Cosmetics"); }
    void GroceryBtnClick();
    void PurchaseCosmeticsBtnClick();
    void DetailsButtonCallback();

    engine::InputAction _dragAction;
    engine::Handle<InventoryUI> _inventory;
    engine::Handle<StashUI> _stash;
    std::vector<EquipmentSlot*> _equipmentSlots;
    std::unique_ptr<ItemDrag> _drag;
    std::unique_ptr<InventoryItemDescription> _itemDescription;
    std::unique_ptr<EnhanceItemsUI> _enhanceItemsUI;
    std::unique_ptr<RepairItemsUI> _repairItemsUI;
    engine::ui::Element* _shopItems = nullptr;
    engine::ui::Label* _timerLabel = nullptr;

    InventoryModal _currentModal = InventoryModal::Unknown;
    /// On the game-state stack, above the window's own, while it is open.
    std::shared_ptr<IState> _modeState;
    engine::Handle<VendorController> _vendorController;
    engine::Handle<engine::ui::Element> _currentFocus, _currentMark, _currentFocusLock;
};

}  // namespace game
