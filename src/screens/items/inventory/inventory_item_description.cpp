/*
 * Drives the details panel of the inventory window, which describes one subject at a time, a stack
 * in a slot, a vendor's offer or a cosmetic, and acts on it when a button is clicked. Choosing a
 * subject clears the old one, fills the item view, then picks the buttons and the slider range;
 * for stacks the window's mode decides which. Clicks on a stack first check that its slot still
 * holds it, and moving, selling and dropping all end by shrinking or emptying that slot. The
 * slider's value feeds both the labels and the amount that is traded or moved.
 */
#include "screens/items/inventory/inventory_item_description.h"

#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/items/usable_item.h"
#include "economy/loot/loot_item.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "foundation/enums.h"
#include "foundation/game_service.h"
#include "foundation/save/item_detail.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/util/string_extensions.h"
#include "hero/hero_service.h"
#include "progression/heroes/mtx_service.h"
#include "screens/items/inventory/item_management_ui.h"
#include "ui/elements/custom_slider.h"
#include "world/characters/vendor_controller.h"
#include "world/characters/vendor_shop_list.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;
using StringExtensions::ToReadableFormat;

namespace {

// Counts the pieces the player's gold pays for, rounded down: 250 gold at a cost of 100 gives 2. A
// cost of zero or less returns the cap, which also keeps the division away from zero.
int AffordableCount(const Item& item) {
    constexpr int Most = 2147483646;
    if (item.cost <= 0) return Most;
    return std::min(Most, engine::FloorToInt(CurrencyService::Instance->Get(CurrencyType::Gold) / item.cost));
}

}  // namespace

InventoryItemDescription::InventoryItemDescription(ItemManagementUI& window, Element& panel)
    : _window(window),
      _panel(panel),
      _itemFullPanel(panel),
      _controls(panel.Require("Controls")),
      _equipBtn(panel.Require("EquipBtn")),
      _enhanceButton(panel.Require("EnhanceBtn")),
      _useButton(panel.Require("UseButton")),
      _dropButton(panel.Require("drop-btn")),
      _shopButton(panel.Require("ShopButton")),
      _stashButtons(panel.Require("StashButtons")),
      _mtxEquipButton(panel.Require("MtxEquipBtn")),
      _mtxUnequipButton(panel.Require("MtxUnequipBtn")),
      _sliderElement(panel.Require("ShopSlider")->Require<CustomSlider>()) {
    using Self = InventoryItemDescription;
    OnStackClick(_equipBtn, &Self::EquipButtonClickCallback);
    OnStackClick(_enhanceButton, &Self::EnhanceButtonClickCallback);
    OnStackClick(_useButton, &Self::UseButtonClickCallback);
    OnStackClick(_dropButton, &Self::DropButtonClickCallback);
    OnStackClick(panel.Require("MoveSingle"), &Self::MoveSingleButtonClickCallback);
    OnStackClick(panel.Require("MoveCount"), &Self::MoveCountButtonClickCallback);
    // These are bound directly, without the slot check, because they also serve subjects that have
    // no slot: an offer or a cosmetic.
    _shopButton->OnClick(this, &Self::ShopButtonClickCallback);
    _mtxEquipButton->OnClick(this, &Self::MtxEquipButtonClickCallback);
    _mtxUnequipButton->OnClick(this, &Self::MtxUnequipButtonClickCallback);
    _sliderElement->OnChange(this, &Self::SliderChanged);
}

// Forgets every subject field, so that no two kinds of subject are set at once. The click handlers
// rely on this: a null field is how they tell that they don't apply.
void InventoryItemDescription::Clear() {
    _panel.SetDisplay(false);
    _stack = nullptr;
    _slot = nullptr;
    _offer = nullptr;
    _mtx = nullptr;
}

Item* InventoryItemDescription::DescribedItem() const {
    if (_offer) return _offer->item;
    return _stack ? _stack->Item : nullptr;
}

// Shared start for stacks and offers. It clears the subject, so callers must store theirs after
// this call, not before.
void InventoryItemDescription::Show(const ItemDetail& stack) {
    Clear();
    _panel.SetDisplay(true);
    _itemFullPanel.SetItem(stack);
}

void InventoryItemDescription::SetItem(ItemSlot& slot) {
    if (!slot.CurrentItem()) return Clear();
    Show(*slot.CurrentItem());
    // The subject is stored before the slider is set up, because SliderChanged reads it to work
    // out the price.
    _stack = slot.CurrentItem();
    _slot = &slot;

    const InventoryModal mode = _window.Mode();
    const bool counts = mode == InventoryModal::Stash || mode == InventoryModal::Shop;
    // Only stackable items in the stash or shop get a slider, and it starts at the whole stack:
    // for 12 pieces both the limit and the start are 12.
    ShopSliderManipulation(counts && _stack->Item->stackable, _stack->Amount, _stack->Amount);
    if (mode == InventoryModal::Stash) {
        StashButtonManipulation();
    } else if (mode == InventoryModal::Shop) {
        ShopModalButtonManipulation("Sell", _stack->Item->canSell);
    } else {
        InventoryModalButtonManipulation();
    }
}

// Outside the shop mode this does nothing and leaves the panel as it was.
void InventoryItemDescription::SetItem(const VendorItem& offer, int stock) {
    if (_window.Mode() != InventoryModal::Shop) return;
    Show(ItemDetail(offer.item));
    _offer = &offer;
    const int affordable = AffordableCount(*offer.item);
    // With 5 in stock and gold for 3, the limit is 3; with unlimited stock only the gold counts. A
    // result of 0 disables the buy button below. Unlike selling, buying starts the slider at 1.
    const int count = stock == VendorController::Unlimited ? affordable : std::min(stock, affordable);
    ShopSliderManipulation(offer.item->stackable, count, 1);
    ShopModalButtonManipulation("Buy", count > 0);
}

void InventoryItemDescription::SetItem(BaseMtx& mtx) {
    Clear();
    _panel.SetDisplay(true);
    _itemFullPanel.SetItem(mtx);
    _mtx = &mtx;
    // A cosmetic has no count: this hides the slider, and SliderChanged stops early because
    // DescribedItem is null.
    ShopSliderManipulation(false, 1, 1);
    MtxButtonManipulation();
}

void InventoryItemDescription::MtxButtonManipulation() {
    ShowOnly({MtxService::Instance->IsEquipped(*_mtx) ? _mtxUnequipButton : _mtxEquipButton});
}

// Shows the direct children of the controls that are in the list and hides the rest. A null entry
// matches no child, so a caller may pass one for a button it leaves out.
void InventoryItemDescription::ShowOnly(std::initializer_list<Element*> buttons) {
    for (const auto& button : _controls->Children()) button->SetDisplay(std::ranges::count(buttons, button.get()) > 0);
}

// The usable test comes first, so an item that is both usable and equippable gets the use and drop
// buttons.
void InventoryItemDescription::InventoryModalButtonManipulation() {
    if (const auto* usable = dynamic_cast<const UsableItem*>(_stack->Item)) {
        ShowOnly({_useButton, _dropButton});
        _useButton->SetEnabled(usable->CanUse());
    } else if (dynamic_cast<const EquippableItem*>(_stack->Item)) {
        // Whether the item is worn follows from the kind of slot it lies in, not from the item.
        // Enhancing is offered only for upgradable items that are not worn.
        const bool worn = _slot.As<EquipmentSlot>() != nullptr;
        ShowOnly({_equipBtn, !worn && dynamic_cast<const UpgradableItem*>(_stack->Item) ? _enhanceButton : nullptr});
        _equipBtn->Require<Label>()->SetText(worn ? "Unequip" : "Equip");
    } else {
        ShowOnly({_dropButton});
    }
}

void InventoryItemDescription::ShopModalButtonManipulation(const char* text, bool available) {
    ShowOnly({_shopButton});
    _shopButton->SetEnabled(available);
    _shopButton->Require<Label>("Text")->SetText(text);
}

// The style class gives the direction, "get" out of the stash and "put" into it. One of the two
// move buttons shows: the counted one for stackable items, the single one for the rest.
void InventoryItemDescription::StashButtonManipulation() {
    ShowOnly({_stashButtons});
    _stashButtons->EnableClass("get", _slot.As<StashSlot>() != nullptr);
    _stashButtons->EnableClass("put", _slot.As<StashSlot>() == nullptr);
    _stashButtons->Require("MoveSingle")->SetDisplay(!_stack->Item->stackable);
    _stashButtons->Require("MoveCount")->SetDisplay(_stack->Item->stackable);
}

void InventoryItemDescription::ShopSliderManipulation(bool used, int count, int start) {
    _panel.Require("ItemStats")->SetDisplay(!used);
    _panel.Require("ShopSlider")->SetDisplay(used);
    _sliderElement->SetMaxValue(count);
    _sliderElement->SetValue(used ? start : 1);
    // Called directly so that the labels are rewritten for the new subject, whether or not the
    // slider reports a change.
    SliderChanged();
}

// Never below 1, even when the slider's limit is 0 because nothing is affordable; the panel then
// shows the price of one piece.
int InventoryItemDescription::ChosenCount() const {
    return std::max(1, _sliderElement->Value());
}

void InventoryItemDescription::SliderChanged() {
    const Item* item = DescribedItem();
    if (!item) return;
    // An offer is priced at its cost, a stack at its sell cost: 3 pieces at 20 each show 60.
    ShopModalButtonPriceManipulation(static_cast<float>(ChosenCount()) * (_offer ? item->cost : item->sellCost));
    StashModalButtonCountManipulation(ChosenCount());
}

void InventoryItemDescription::ShopModalButtonPriceManipulation(float price) {
    _shopButton->Require<Label>("Price")->SetText(ToReadableFormat(price));
}

void InventoryItemDescription::StashModalButtonCountManipulation(int count) {
    _stashButtons->Require("MoveCount")->Require<Label>("Price")->SetText(ToReadableFormat(count));
}

void InventoryItemDescription::OnStackClick(Element* button, Action action) {
    button->OnClick(this, [this, action] { ActOnStack(action); });
}

// Guards the stack's buttons against a panel that is out of date. If the slot is gone or holds
// another stack, the selection is cleared and the action doesn't run.
void InventoryItemDescription::ActOnStack(Action action) {
    if (!_stack) return;
    if (!_slot || _slot->CurrentItem() != _stack) return _window.ClearSelection();
    (this->*action)(*_slot);
}

void InventoryItemDescription::EquipButtonClickCallback(ItemSlot& slot) {
    PlayerEquipmentService& equipment = *PlayerEquipmentService::Instance;
    const auto* worn = dynamic_cast<EquipmentSlot*>(&slot);
    // An equipment slot is emptied by its type, an inventory slot is worn from by its index. The
    // reference cast throws for any other kind of slot. If the service refuses, nothing is saved
    // and the selection stays.
    if (!(worn ? equipment.TakeOff(worn->Type)
               : equipment.WearFromInventory(dynamic_cast<InventorySlot&>(slot).Index())))
        return;
    PlayerDataStorageService::Instance->Save(true, true);
    PlayClickSound();
    _window.ClearSelection();
}

void InventoryItemDescription::EnhanceButtonClickCallback(ItemSlot& slot) {
    _window.EnhanceItem(slot);
}

void InventoryItemDescription::UseButtonClickCallback(ItemSlot& slot) {
    // Keeps its own pointer to the stack, since Use may reset _stack; comparing the two afterwards
    // shows whether the panel still describes the same stack.
    const ItemSlot::Stack used = _stack;
    auto& item = dynamic_cast<UsableItem&>(*used->Item);
    if (item.CanUse()) {
        PlayClickSound();
        item.Use();
    }
    // Using it may have cleared the selection, or emptied the slot.
    if (_stack != used) return;
    if (_slot && _slot->CurrentItem() == used) return SetItem(slot);
    _window.ClearSelection();
}

void InventoryItemDescription::DropButtonClickCallback(ItemSlot& slot) {
    if (!dynamic_cast<InventorySlot*>(&slot)) return;
    // The loot is created while _stack is still set; TakeOut removes the whole amount and so
    // clears the selection, which resets _stack.
    LootItem::DropByPlayer(LootItem::OffsetPosition(HeroService::Instance->Position()), _stack);
    PlayClickSound();
    TakeOut(slot, _stack->Amount);
}

void InventoryItemDescription::TrySell(ItemSlot& slot) {
    const Item& item = *_stack->Item;
    // The sell button is disabled for such items, so getting here means that the panel's state and
    // the item disagree.
    if (!item.canSell) {
        throw std::logic_error("Trying to sell an item that can't be sold. Item " + item.label +
                               ". GUID: " + item.guid);
    }
    PlayClickSound();
    const int count = ChosenCount();
    // The stack is reduced only once the sale has gone through.
    if (GameService::Instance->SellItem(*_stack, count)) TakeOut(slot, count);
}

void InventoryItemDescription::MoveSingleButtonClickCallback(ItemSlot& slot) {
    MoveToOtherStorage(slot, _stack->Amount);
}

void InventoryItemDescription::MoveCountButtonClickCallback(ItemSlot& slot) {
    // The stack may have shrunk since the slider was set.
    MoveToOtherStorage(slot, std::min(ChosenCount(), _stack->Amount));
}

void InventoryItemDescription::MoveToOtherStorage(ItemSlot& slot, int count) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    // A stash slot sends to the inventory, any other slot to the stash.
    BaseStorageService& destination =
        dynamic_cast<StashSlot*>(&slot) ? static_cast<BaseStorageService&>(inventory) : *StashService::Instance;
    // A separate copy carries the moved amount, so setting it leaves the source stack's own amount
    // alone.
    const auto moved = std::make_shared<ItemDetail>(*_stack);
    moved->Amount = count;

    // The hold lasts to the end of the method and so spans both the add and the removal. The add
    // comes first: if it is refused, the source stays untouched.
    const PlayerInventoryService::OverflowHold hold(inventory);
    if (!destination.Add(moved)) return;
    PlayClickSound();
    TakeOut(slot, count);
}

// Taking 4 from a stack of 10 passes -4 to AddCount, then redraws the slot and describes it again,
// which resets the slider's range. Taking 10 or more empties the slot and clears the selection.
void InventoryItemDescription::TakeOut(ItemSlot& slot, int count) {
    if (count >= _stack->Amount) {
        slot.RemoveFromData();
        _window.ClearSelection();
    } else {
        _stack->AddCount(-count);
        slot.UpdateSlotVisual();
        SetItem(slot);
    }
}

void InventoryItemDescription::ShopButtonClickCallback() {
    // Without an offer the button means selling, which needs the same slot check as the other
    // stack actions.
    if (!_offer) return ActOnStack(&InventoryItemDescription::TrySell);
    PlayClickSound();
    if (VendorController* vendor = _window.Vendor()) vendor->Buy(*_offer, ChosenCount());
}

void InventoryItemDescription::MtxEquipButtonClickCallback() {
    if (!_mtx) return;
    MtxService::Instance->ApplyMtx(*_mtx);
    MtxButtonManipulation();
}

void InventoryItemDescription::MtxUnequipButtonClickCallback() {
    if (!_mtx) return;
    MtxService::Instance->UnequipMtx(*_mtx);
    MtxButtonManipulation();
}

}  // namespace game
