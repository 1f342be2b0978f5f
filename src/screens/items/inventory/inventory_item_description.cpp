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

int AffordableCount(const Item& item) {
    constexpr int most = 2147483646;
    if (item.cost <= 0) return most;
    return std::min(most, engine::FloorToInt(CurrencyService::Instance->Get(CurrencyType::Gold) / item.cost));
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
    OnStackClick(_equipBtn, &Self::Equip);
    OnStackClick(_enhanceButton, &Self::Enhance);
    OnStackClick(_useButton, &Self::Use);
    OnStackClick(_dropButton, &Self::Drop);
    OnStackClick(_shopButton, &Self::TrySell);
    OnStackClick(panel.Require("MoveSingle"), &Self::MoveToOtherStorage);
    OnStackClick(panel.Require("MoveCount"), &Self::MoveToOtherStorage);
    _shopButton->OnClick(this, &Self::Buy);
    _mtxEquipButton->OnClick(this, [this] { WearCosmetic(true); });
    _mtxUnequipButton->OnClick(this, [this] { WearCosmetic(false); });
    _sliderElement->OnChange(this, &Self::SliderChanged);
}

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

void InventoryItemDescription::Show(const ItemDetail& stack) {
    Clear();
    _panel.SetDisplay(true);
    _itemFullPanel.SetItem(stack);
}

void InventoryItemDescription::SetItem(ItemSlot& slot) {
    if (!slot.CurrentItem()) return Clear();
    Show(*slot.CurrentItem());
    _stack = slot.CurrentItem();
    _slot = &slot;

    const InventoryModal mode = _window.Mode();
    const bool counts = mode == InventoryModal::Stash || mode == InventoryModal::Shop;
    ShowSlider(counts && _stack->Item->stackable, _stack->Amount, _stack->Amount);
    if (mode == InventoryModal::Stash) {
        ShowStashButtons();
    } else if (mode == InventoryModal::Shop) {
        ShowShopButton("Sell", _stack->Item->canSell);
    } else {
        ShowEquipmentButtons();
    }
}

void InventoryItemDescription::SetItem(const VendorItem& offer, int stock) {
    if (_window.Mode() != InventoryModal::Shop) return;
    Show(ItemDetail(offer.item));
    _offer = &offer;
    const int affordable = AffordableCount(*offer.item);
    const int count = stock == VendorController::Unlimited ? affordable : std::min(stock, affordable);
    ShowSlider(offer.item->stackable, count, 1);
    ShowShopButton("Buy", count > 0);
}

void InventoryItemDescription::SetItem(BaseMtx& mtx) {
    Clear();
    _panel.SetDisplay(true);
    _itemFullPanel.SetItem(mtx);
    _mtx = &mtx;
    ShowSlider(false, 1, 1);
    ShowOnly({MtxService::Instance->IsEquipped(mtx) ? _mtxUnequipButton : _mtxEquipButton});
}

void InventoryItemDescription::ShowOnly(std::initializer_list<Element*> buttons) {
    for (const auto& button : _controls->Children()) button->SetDisplay(std::ranges::count(buttons, button.get()) > 0);
}

void InventoryItemDescription::ShowEquipmentButtons() {
    if (const auto* usable = dynamic_cast<const UsableItem*>(_stack->Item)) {
        ShowOnly({_useButton, _dropButton});
        _useButton->SetEnabled(usable->CanUse());
    } else if (dynamic_cast<const EquippableItem*>(_stack->Item)) {
        const bool worn = _slot.As<EquipmentSlot>() != nullptr;
        ShowOnly({_equipBtn, !worn && dynamic_cast<const UpgradableItem*>(_stack->Item) ? _enhanceButton : nullptr});
        _equipBtn->Require<Label>()->SetText(worn ? "Unequip" : "Equip");
    } else {
        ShowOnly({_dropButton});
    }
}

void InventoryItemDescription::ShowShopButton(const char* text, bool available) {
    ShowOnly({_shopButton});
    _shopButton->SetEnabled(available);
    _shopButton->Require<Label>("Text")->SetText(text);
}

void InventoryItemDescription::ShowStashButtons() {
    ShowOnly({_stashButtons});
    _stashButtons->EnableClass("get", _slot.As<StashSlot>() != nullptr);
    _stashButtons->EnableClass("put", _slot.As<StashSlot>() == nullptr);
    _stashButtons->Require("MoveSingle")->SetDisplay(!_stack->Item->stackable);
    _stashButtons->Require("MoveCount")->SetDisplay(_stack->Item->stackable);
}

void InventoryItemDescription::ShowSlider(bool used, int count, int start) {
    _panel.Require("ItemStats")->SetDisplay(!used);
    _panel.Require("ShopSlider")->SetDisplay(used);
    _sliderElement->SetMaxValue(count);
    _sliderElement->SetValue(used ? start : 1);
    SliderChanged();
}

int InventoryItemDescription::ChosenCount() const {
    return std::max(1, _sliderElement->Value());
}

void InventoryItemDescription::SliderChanged() {
    const Item* item = DescribedItem();
    if (!item) return;
    const float price = static_cast<float>(ChosenCount()) * (_offer ? item->cost : item->sellCost);
    _shopButton->Require<Label>("Price")->SetText(ToReadableFormat(price));
    _stashButtons->Require("MoveCount")->Require<Label>("Price")->SetText(ToReadableFormat(ChosenCount()));
}

void InventoryItemDescription::OnStackClick(Element* button, Action action) {
    button->OnClick(this, [this, action] {
        if (!_stack) return;
        if (!_slot || _slot->CurrentItem() != _stack) return _window.ClearSelection();
        (this->*action)(*_slot);
    });
}

void InventoryItemDescription::Equip(ItemSlot& slot) {
    PlayerEquipmentService& equipment = *PlayerEquipmentService::Instance;
    const auto* worn = dynamic_cast<EquipmentSlot*>(&slot);
    if (!(worn ? equipment.TakeOff(worn->Type)
               : equipment.WearFromInventory(dynamic_cast<InventorySlot&>(slot).Index())))
        return;
    PlayerDataStorageService::Instance->Save(true, true);
    PlayClickSound();
    _window.ClearSelection();
}

void InventoryItemDescription::Enhance(ItemSlot& slot) {
    _window.EnhanceItem(slot);
}

void InventoryItemDescription::Use(ItemSlot& slot) {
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

void InventoryItemDescription::Drop(ItemSlot& slot) {
    LootItem::DropByPlayer(LootItem::OffsetPosition(HeroService::Instance->Position()), _stack->Item, _stack->Amount);
    PlayClickSound();
    TakeOut(slot, _stack->Amount);
}

void InventoryItemDescription::TrySell(ItemSlot& slot) {
    const Item& item = *_stack->Item;
    if (!item.canSell) {
        throw std::logic_error("Trying to sell an item that can't be sold. Item " + item.label +
                               ". GUID: " + item.guid);
    }
    PlayClickSound();
    const int count = ChosenCount();
    if (GameService::Instance->SellItem(*_stack, count)) TakeOut(slot, count);
}

void InventoryItemDescription::MoveToOtherStorage(ItemSlot& slot) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    BaseStorageService& destination =
        dynamic_cast<StashSlot*>(&slot) ? static_cast<BaseStorageService&>(inventory) : *StashService::Instance;
    // The stack may have shrunk since the slider was set.
    const int count = _stack->Item->stackable ? std::min(ChosenCount(), _stack->Amount) : _stack->Amount;
    const auto moved = std::make_shared<ItemDetail>(*_stack);
    moved->Amount = count;

    const PlayerInventoryService::OverflowHold hold(inventory);
    if (!destination.Add(moved)) return;
    PlayClickSound();
    TakeOut(slot, count);
}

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

void InventoryItemDescription::Buy() {
    if (!_offer || !_window.Vendor()) return;
    PlayClickSound();
    _window.Vendor()->Buy(*_offer, ChosenCount());
}

void InventoryItemDescription::WearCosmetic(bool wear) {
    if (!_mtx) return;
    BaseMtx& mtx = *_mtx;
    wear ? MtxService::Instance->ApplyMtx(mtx) : MtxService::Instance->UnequipMtx(mtx);
    SetItem(mtx);
}

}  // namespace game
