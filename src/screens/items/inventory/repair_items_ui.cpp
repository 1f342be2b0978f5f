#include "screens/items/inventory/repair_items_ui.h"

#include "economy/enhancing/enhance_station_service.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

RepairItemsUI::RepairItemsUI(ItemManagementUI& window, engine::ui::Element& root)
    : _window(window),
      _root(root),
      _upgradableItemSlot(*root.Require("UpgradableItem")),
      _fodderItemSlot(*root.Require("Fodder"), root.Require<engine::ui::Label>("material-name")),
      _enhanceButton(root.Require("enhance-button")),
      _successChanceLabel(root.Require("Chance")->Require<engine::ui::Label>()) {
    _enhanceButton->OnClick(this, &RepairItemsUI::OnEnhanceClick);
    _upgradableItemSlot.OnClicked.Subscribe(this, &RepairItemsUI::Clear);
}

bool RepairItemsUI::NeedsRepair(const ItemDetail* stack) {
    return stack && stack->Durability && *stack->Durability < ItemDetail::MaxDurability;
}

void RepairItemsUI::Clear() {
    _selectedItem = _fodderItem = nullptr;
    _successChanceLabel->SetText("");
    _fodderItemSlot.Clear();
    _upgradableItemSlot.Clear();
    _enhanceButton->SetEnabled(false);
    _window.ClearMark();
    _window.ClearFocusLock();
    UpdateUIForState();
}

void RepairItemsUI::UpdateUIForState() {
    if (State() == RepairState::SelectItem) {
        _window.LockNotRepairableItems();
        ShowMessage(_root, "Select item to repair", MessageType::Success);
    } else {
        _window.LockRepairItems(*_selectedItem);
        ShowMessage(_root, "Select repair material", MessageType::Success);
    }
}

void RepairItemsUI::SetSelectedItem(Stack stack) {
    if (!stack) return;
    State() == RepairState::SelectItem ? HandleItemSelection(std::move(stack))
                                       : HandleFodderSelection(std::move(stack));
}

void RepairItemsUI::HandleItemSelection(Stack stack) {
    Clear();
    if (!NeedsRepair(stack.get())) return;
    _selectedItem = stack;
    _window.FocusLockItem(*stack);
    _fodderItemSlot.SetGhost(*stack);
    _upgradableItemSlot.SetItem(*stack);
    UpdateUIForState();
}

void RepairItemsUI::HandleFodderSelection(Stack stack) {
    if (!EnhanceStationService::IsRepairMaterial(*_selectedItem, *stack)) return;
    _fodderItem = stack;
    _fodderItemSlot.SetItem(*stack);
    _window.MarkItem(*stack);
    _successChanceLabel->SetText(
        "+" + StringExtensions::ToReadableFormat(EnhanceStationService::GetRepairDurability(*stack)));
    _enhanceButton->SetEnabled(true);
}

void RepairItemsUI::OnEnhanceClick() {
    EnhanceStationService::Instance->TryRepair(_selectedItem, _fodderItem);
    HandleItemSelection(_selectedItem);
}

}  // namespace game
