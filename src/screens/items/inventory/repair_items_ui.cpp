#include "screens/items/inventory/repair_items_ui.h"

#include "economy/enhancing/enhance_station_service.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

namespace {

bool IsWorn(const ItemDetail* stack) {
    return stack && stack->Durability && *stack->Durability < ItemDetail::MaxDurability;
}

}  // namespace

RepairItemsUI::RepairItemsUI(ItemManagementUI& window, engine::ui::Element& root)
    : _window(window),
      _root(root),
      _upgradableItemSlot(*root.Require("UpgradableItem")),
      _fodderItemSlot(*root.Require("Fodder")),
      _enhanceButton(root.Require("enhance-button")),
      _successChanceLabel(root.Require("Chance")->Require<engine::ui::Label>()) {
    _enhanceButton->OnClick(this, &RepairItemsUI::OnEnhanceClick);
    root.Require("UpgradableItem")->OnClick(this, &RepairItemsUI::Clear);
}

void RepairItemsUI::Clear() {
    _selectedItem = _fodderItem = nullptr;
    _successChanceLabel->SetText("");
    ShowMessage(_root, "Select item to repair", MessageType::Success);
    _fodderItemSlot.Clear();
    _upgradableItemSlot.Clear();
    _enhanceButton->SetEnabled(false);
    if (_window.Mode() == InventoryModal::Repair) _window.LockAllBut(IsWorn);
    _window.MarkItem(nullptr);
    _window.FocusLockItem(nullptr);
}

void RepairItemsUI::SetSelectedItem(Stack stack) {
    if (!stack) return;
    _selectedItem ? HandleFodderSelection(std::move(stack)) : HandleItemSelection(std::move(stack));
}

void RepairItemsUI::HandleItemSelection(Stack stack) {
    Clear();
    if (!IsWorn(stack.get())) return;
    _selectedItem = stack;
    _window.LockAllBut(
        [&](const ItemDetail* held) { return held && EnhanceStationService::IsRepairMaterial(*stack, *held); });
    _window.FocusLockItem(stack.get());
    _fodderItemSlot.SetGhost(*stack);
    _upgradableItemSlot.SetItem(*stack);
    ShowMessage(_root, "Select repair material", MessageType::Success);
}

void RepairItemsUI::HandleFodderSelection(Stack stack) {
    if (!EnhanceStationService::IsRepairMaterial(*_selectedItem, *stack)) return;
    _fodderItem = stack;
    _fodderItemSlot.SetItem(*stack);
    _window.MarkItem(stack.get());
    _successChanceLabel->SetText(
        "+" + StringExtensions::ToReadableFormat(EnhanceStationService::GetRepairDurability(*stack)));
    _enhanceButton->SetEnabled(true);
}

void RepairItemsUI::OnEnhanceClick() {
    EnhanceStationService::Instance->TryRepair(_selectedItem, _fodderItem);
    HandleItemSelection(_selectedItem);
}

}  // namespace game
