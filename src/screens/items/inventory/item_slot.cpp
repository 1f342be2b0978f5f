#include "screens/items/inventory/item_slot.h"

#include "economy/items/equippable_item.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "screens/items/inventory/item_management_ui.h"
#include "screens/items/item_full_panel.h"

namespace game {

using engine::ui::Label;

namespace {

EquipmentType TypeOfElement(const std::string& name) {
    using enum EquipmentType;
    static const engine::OrderedMap<std::string, EquipmentType> types{
        {"Helmet", Helmet},   {"Body", Chest},      {"Boots", Boots}, {"Gloves", Legs},
        {"Belt", Belt},       {"Necklace", Amulet}, {"Ring", Ring},   {"Weapon", Weapon1},
        {"Weapon2", Weapon2}, {"Potion", Potion},   {"Axe", Axe},     {"Pickaxe", Pickaxe}};
    if (!types.Contains(name)) throw std::out_of_range("No kind of equipment is worn in a slot named " + name);
    return types.At(name);
}

}  // namespace

ItemSlot::ItemSlot(ItemManagementUI& window, std::string_view classes)
    : Element(classes),
      _icon(Add("itemIcon")),
      _count(_icon->Add<Label>("", "itemText")),
      _tier(_icon->Add<Label>("", "itemTier")) {
    OnPointerDown(&window, [this, &window](engine::ui::PointerEvent& event) {
        if (event.button == 0 && _currentItem) window.Drag().StartHold(*this);
    });
    OnPointerUp(&window, [this, &window] {
        if (_currentItem) window.Drag().EndHold(*this);
    });
}

void ItemSlot::HoldItem(Stack stack) {
    _currentItem = stack && stack->Item ? std::move(stack) : nullptr;
    // The key lets a playthrough find a stack by its item.
    SetKey(_currentItem ? _currentItem->Item->AssetName() : "");
    UpdateSlotVisual();
}

void ItemSlot::UpdateSlotVisual(bool lifted) {
    const ItemDetail* shown = lifted ? nullptr : _currentItem.get();
    EnableClass("filled", shown != nullptr);
    _icon->SetImage(shown ? shown->Item->sprite : nullptr);
    _count->SetText(shown ? CountText(*shown) : "");
    _tier->SetText(shown ? TierText(*shown) : "");
}

EquipmentSlot::EquipmentSlot(ItemManagementUI& window, Element& source)
    : ItemSlot(window, "slot equipmentSlot"), Type(TypeOfElement(source.Name())) {
    SetName(source.Name());
    Append(source.Require("Placeholder"))->AddClass("equipmentSlotPlaceholder");
}

bool EquipmentSlot::Accepts(const ItemDetail& stack) const {
    const auto* gear = dynamic_cast<const EquippableItem*>(stack.Item);
    return gear && gear->equipmentType == Type;
}

bool EquipmentSlot::AddToData(Stack stack) {
    return PlayerEquipmentService::Instance->Equip(std::move(stack));
}

void EquipmentSlot::RemoveFromData() {
    PlayerEquipmentService::Instance->ClearSlot(Type);
}

StorageSlot::StorageSlot(ItemManagementUI& window, BaseStorageService& storage, int index)
    : ItemSlot(window, "slot storageSlot"), _storage(storage), _index(index) {}

bool StorageSlot::AddToData(Stack stack) {
    return _storage.AddToPosition(std::move(stack), _index);
}

void StorageSlot::RemoveFromData() {
    _storage.RemoveAtPosition(_index);
}

InventorySlot::InventorySlot(ItemManagementUI& window, int index)
    : StorageSlot(window, *PlayerInventoryService::Instance, index) {
    Add<Label>("Locked", "lockContainer");
}

StashSlot::StashSlot(ItemManagementUI& window, int index) : StorageSlot(window, *StashService::Instance, index) {}

}  // namespace game
