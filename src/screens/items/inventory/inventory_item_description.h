#pragma once

#include <initializer_list>

#include "screens/items/inventory/item_slot.h"
#include "screens/items/item_full_panel.h"

namespace game {

class CustomSlider;
class Item;
struct VendorItem;

/// Describes the selected stack, vendor's offer or cosmetic, and offers what the window's mode can do with it.
class InventoryItemDescription : public engine::Object {
public:
    InventoryItemDescription(ItemManagementUI& window, engine::ui::Element& panel);

    void SetItem(ItemSlot& slot);
    /// `stock` is -1 when unlimited.
    void SetItem(const VendorItem& offer, int stock);
    void SetItem(BaseMtx& mtx);
    void Clear();
    /// Null while it is hidden or shows a cosmetic.
    Item* DescribedItem() const;
    /// Disables all buttons for the length of a drag, leaving each its own condition.
    void DisableAllButtons(bool disabled) { _controls->SetEnabled(!disabled); }

private:
    using Action = void (InventoryItemDescription::*)(ItemSlot&);

    void Show(const ItemDetail& stack);
    void ShowOnly(std::initializer_list<engine::ui::Element*> buttons);
    void InventoryModalButtonManipulation();
    void ShopModalButtonManipulation(const char* text, bool available);
    void ShopModalButtonPriceManipulation(float price);
    void StashButtonManipulation();
    void StashModalButtonCountManipulation(int count);
    void MtxButtonManipulation();
    void ShopSliderManipulation(bool used, int count, int start);
    void SliderChanged();
    int ChosenCount() const;

    /// Runs the action on a click, provided that the described stack is still in its slot.
    void OnStackClick(engine::ui::Element* button, Action action);
    void ActOnStack(Action action);
    void EquipButtonClickCallback(ItemSlot& slot);
    void EnhanceButtonClickCallback(ItemSlot& slot);
    void UseButtonClickCallback(ItemSlot& slot);
    void DropButtonClickCallback(ItemSlot& slot);
    void MoveSingleButtonClickCallback(ItemSlot& slot);
    void MoveCountButtonClickCallback(ItemSlot& slot);
    void ShopButtonClickCallback();
    void MtxEquipButtonClickCallback();
    void MtxUnequipButtonClickCallback();

    void TrySell(ItemSlot& slot);
    void MoveToOtherStorage(ItemSlot& slot, int count);
    void TakeOut(ItemSlot& slot, int count);

    ItemManagementUI& _window;
    engine::ui::Element& _panel;
    ItemFullPanel _itemFullPanel;
    engine::ui::Element *_controls, *_equipBtn, *_enhanceButton, *_useButton, *_dropButton, *_shopButton,
        *_stashButtons, *_mtxEquipButton, *_mtxUnequipButton;
    CustomSlider* _sliderElement;

    // What is described: a stack with its slot, an offer, or a cosmetic.
    ItemSlot::Stack _stack;
    engine::Handle<ItemSlot> _slot;
    const VendorItem* _offer = nullptr;
    BaseMtx* _mtx = nullptr;
};

}  // namespace game
