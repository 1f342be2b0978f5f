/*
 * Runs an enhancement attempt from selection to outcome. SetSelectedItem resets the panel, and
 * Prepare then fills in the costs and decides whether the button is enabled. A click starts
 * AnimateEnhancement, which waits through the build-up before calling the station; the station's
 * event leads through HandleUpgradeResult to AnimateEnhancementResult. Reselect returns the panel
 * to its starting state, and since Clear stops all routines, cancelling is just a reselection.
 */
#include "screens/items/inventory/enhance_items_ui.h"

#include "economy/enhancing/enhance_config.h"
#include "economy/items/equippable_item.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/core/number_format.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

using engine::Seconds;
using engine::ui::Element;
using engine::ui::Label;

namespace {

const UpgradableItem* UpgradableOf(const ItemDetail* stack) {
    return stack ? dynamic_cast<const UpgradableItem*>(stack->Item) : nullptr;
}

// Empty cells and stacks without an item are filtered out here, so the conditions passed in may
// read the item freely.
EnhanceItemsUI::Stack FirstHeld(const std::function<bool(const ItemDetail&)>& matches) {
    return InventoryExtensions::GetItemByCondition(
        PlayerInventoryService::Instance->Items(),
        [&](const ItemDetail* held) { return held && held->Item && matches(*held); });
}

// A config without an upgrade item finds nothing, because FirstHeld has already dropped stacks
// whose item is null.
EnhanceItemsUI::Stack FindEnhanceStone(const EnhanceConfig& config) {
    return FirstHeld([&](const ItemDetail& held) { return held.Item == config.upgradeItem; });
}

// Destroyed leaves the switch and shares the final return, which also covers a value without a
// case of its own.
const char* ResultText(EnhanceResult result) {
    switch (result) {
        case EnhanceResult::Success: return "Enhancement successful";
        case EnhanceResult::Fail: return "Enhancement failed. Durability lost";
        case EnhanceResult::FailDowngraded: return "Enhancement failed. Item downgraded";
        case EnhanceResult::Destroyed: break;
    }
    return "Enhancement failed. Item Destroyed";
}

void Flip(bool& option, Element& setting) {
    option = !option;
    setting.Require("Switch")->EnableClass("on", option);
    setting.Require("Switch")->EnableClass("off", !option);
}

}  // namespace

EnhanceItemsUI::EnhanceItemsUI(ItemManagementUI& window, Element& root)
    : _window(window),
      _root(root),
      _upgradableItemSlot(*root.Require("UpgradableItem")),
      _fodderItemSlot(*root.Require("Fodder"), root.Require<Label>("material-name")),
      _failSafeItemSlot(*root.Require("FailSafe")),
      _enhanceButton(root.Require("enhance-button")),
      _cancelButton(root.Require("cancel-button")),
      _chanceElement(root.Require("Chance")),
      _leftLineOverride(root.Require("color-override-1")),
      _rightLineOverride(root.Require("color-override-2")),
      _upgradableOverlay(root.Require("upgradableOverlay")) {
    EnhanceStationService::Instance->OnEnhanceAttempted.Subscribe(this, &EnhanceItemsUI::HandleUpgradeResult);
    _enhanceButton->OnClick(this, &EnhanceItemsUI::OnEnhanceClick);
    _cancelButton->OnClick(this, &EnhanceItemsUI::OnCancelClick);
    root.Require("SettingFailSafe")->OnClick(this, &EnhanceItemsUI::OnFailSafeClick);
    root.Require("setting-animation")->OnClick(this, &EnhanceItemsUI::OnAnimationSpeedSwitchClick);
}

void EnhanceItemsUI::OnFailSafeClick() {
    // The option changes the cost, the warning and whether an attempt is possible, so everything
    // is worked out again. Reselecting also drops a build-up in progress.
    Flip(_useFailSafe, *_root.Require("SettingFailSafe"));
    Reselect();
}

void EnhanceItemsUI::OnAnimationSpeedSwitchClick() {
    // Needs no reselection, as the flag is read once when a build-up begins; a switch during one
    // takes effect on the next.
    Flip(_fastAnimation, *_root.Require("setting-animation"));
}

void EnhanceItemsUI::HandleUpgradeResult(const Stack& stack, EnhanceResult result) {
    // The station reports every attempt to its subscribers, so outcomes for other stacks are
    // ignored.
    if (stack == _selectedItem) StartRoutine(AnimateEnhancementResult(result));
}

void EnhanceItemsUI::Reselect() {
    _window.InventorySlotsManipulation(true);
    // The stack is passed by value, and that copy keeps it alive while Clear resets _selectedItem.
    SetSelectedItem(_selectedItem);
}

void EnhanceItemsUI::Clear() {
    // Both routines can reach this call through Reselect, so Reselect has to stay their last step.
    StopAllRoutines();
    // The station changes the stack in place, so its cell is redrawn only here.
    _window.UpdateSlot(_selectedItem.get());
    // Must follow the redraw above, which still needs the old stack.
    _selectedItem = _fodderItem = nullptr;
    for (EnhancementItemSlot* slot : {&_fodderItemSlot, &_failSafeItemSlot, &_upgradableItemSlot}) slot->Clear();
    _chanceElement->Require<Label>()->SetText("");
    ShowMessage(_root, "Choose an item to enhance", MessageType::Plain);
    _enhanceButton->SetDisplay(true);
    _enhanceButton->SetEnabled(false);
    _cancelButton->SetDisplay(false);
    ClearAnimation();
    _window.ClearMark();
}

void EnhanceItemsUI::SetSelectedItem(Stack stack) {
    Clear();
    const UpgradableItem* item = UpgradableOf(stack.get());
    // The panel then stays as Clear left it: empty, with the button disabled and the prompt
    // showing.
    if (!item || PlayerInventoryService::Instance->IndexOf(stack.get()) < 0) return;
    _selectedItem = std::move(stack);
    _upgradableItemSlot.SetItem(*_selectedItem);
    CalculateFailStacks();
    // On a refusal the item stays in its slot with the reason below it, and the button stays
    // disabled. On success _fodderItem is set, which the lines below rely on.
    if (!Prepare(*item)) return;
    WarnOfFailure(*item);
    _window.MarkItem(*_fodderItem);
    _enhanceButton->SetEnabled(true);
}

// The first obstacle found supplies the message: durability, then level, then material, then
// fail-saves. The later steps still fill their slots before refusing, so the player sees what is
// lacking.
bool EnhanceItemsUI::Prepare(const UpgradableItem& item) {
    const auto refuse = [this](const char* text, MessageType type = MessageType::Error) {
        ShowMessage(_root, text, type);
        return false;
    };
    const EnhanceConfig& config = *item.enhanceConfig;
    const ItemDetail& stack = *_selectedItem;
    // With a reduction of 5, an item at 4 is refused and one at 5 passes. A stack that carries no
    // durability skips the check.
    if (config.useDurability && stack.Durability && *stack.Durability < config.durabilityReduction) {
        return refuse("The item does not have enough durability to be enchanted");
    }
    if (stack.EnhancementLevel >= config.maxLevel) {
        return refuse("The item is already at the maximum enhancement", MessageType::Success);
    }

    CalculateSuccessChance();

    _fodderItem = FindEnhanceMaterial(item);
    if (!_fodderItem) {
        // Jewellery takes another piece of the same item, so the selected stack itself serves as
        // the picture of what is missing; otherwise a temporary stack of the upgrade item does.
        _fodderItemSlot.SetGhost(
            IsJewellery(item.equipmentType) || !config.upgradeItem ? stack : ItemDetail(config.upgradeItem));
        return refuse("Missing enhance materials");
    }
    _fodderItemSlot.SetItem(*_fodderItem);
    return CalculateFailSaves() || refuse("Not enough FailSaves");
}

void EnhanceItemsUI::CalculateSuccessChance() {
    const float chance = EnhanceStationService::Instance->GetSuccessChance(_selectedItem.get());
    _chanceElement->Require<Label>()->SetText(engine::format::Percent(chance, 2));
}

void EnhanceItemsUI::CalculateFailStacks() {
    _root.Require<Label>("fail-count")->SetText(fmt::format("+{}", EnhanceStationService::Instance->GetFailStacks()));
}

EnhanceItemsUI::Stack EnhanceItemsUI::FindEnhanceMaterial(const UpgradableItem& item) const {
    return IsJewellery(item.equipmentType) ? FindJewelry() : FindEnhanceStone(*item.enhanceConfig);
}

// The address check stops the selected piece from being used as its own material, and the level
// check spares copies that have already been enhanced.
EnhanceItemsUI::Stack EnhanceItemsUI::FindJewelry() const {
    return FirstHeld([this](const ItemDetail& held) {
        return &held != _selectedItem.get() && held.Item == _selectedItem->Item && held.EnhancementLevel == 0;
    });
}

bool EnhanceItemsUI::CalculateFailSaves() {
    // With the option off there is nothing to pay and the slot stays empty. With it on, an
    // unaffordable cost appears as a ghost, and a missing cost refuses the attempt without showing
    // anything.
    if (!_useFailSafe) return true;
    const Stack cost = EnhanceStationService::Instance->GetFailSave(*_selectedItem);
    if (!cost || !cost->Item) return false;
    const bool affordable = EnhanceStationService::Instance->HasFailSafeItems(*_selectedItem);
    affordable ? _failSafeItemSlot.SetItem(*cost) : _failSafeItemSlot.SetGhost(*cost);
    return affordable;
}

void EnhanceItemsUI::WarnOfFailure(const UpgradableItem& item) {
    if (IsJewellery(item.equipmentType)) {
        ShowMessage(_root,
                    _useFailSafe
                        ? "On failure, the item has a chance to lose 1 enchantment level"
                        : "On failure, the item will be destroyed. Jewelery stat growth will be in later patches",
                    MessageType::Error);
    } else {
        const std::string loss = StringExtensions::ToReadableFormat(item.enhanceConfig->durabilityReduction);
        ShowMessage(_root, "On failure, the item loses " + loss + " durability", MessageType::Plain);
    }
}

// The full build-up takes 1.2 + 0.6 + 0.6 + 1.2 = 3.6 seconds plus the final 2.5, so 6.1 in all;
// the fast one takes only the 2.5. Each wait is a point where a cancel can end the routine before
// the station is called.
engine::Routine EnhanceItemsUI::AnimateEnhancement() {
    _window.LockAll();
    _enhanceButton->SetDisplay(false);
    _cancelButton->SetDisplay(true);
    _cancelButton->SetEnabled(true);
    if (!_fastAnimation) {
        _leftLineOverride->AddClass("animate-width-100");
        co_await Seconds(1.2f);
        _chanceElement->AddClass("animate-rotation-100");
        co_await Seconds(0.6f);
        _root.Require("chance-override")->SetDisplay(true);
        co_await Seconds(0.6f);
        _rightLineOverride->AddClass("animate-width-100");
        co_await Seconds(1.2f);
    }
    _upgradableOverlay->AddClass("animate-width-80");
    co_await Seconds(2.5f);

    // Cancelling ends here, just before the attempt is made.
    _cancelButton->SetEnabled(false);
    const PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    // Positions are looked up after the waits, not before them, because the inventory may have
    // changed meanwhile.
    if (inventory.IndexOf(_selectedItem.get()) >= 0) {
        EnhanceStationService::Instance->TryUpgrade(_selectedItem, _useFailSafe, inventory.IndexOf(_fodderItem.get()));
    }
    // Without an outcome, the station declined.
    if (!_upgradableOverlay->HasClass("animate-width-100-fast")) Reselect();
}

engine::Routine EnhanceItemsUI::AnimateEnhancementResult(EnhanceResult result) {
    const bool success = result == EnhanceResult::Success;
    // Has to be set before the first wait, as AnimateEnhancement checks for it right after the
    // attempt.
    _upgradableOverlay->AddClass("animate-width-100-fast");
    _root.AddClass(success ? "animate-color-success" : "animate-color-fail");
    co_await Seconds(1);

    _root.Require(success ? "enhance-success-icon" : "enhance-fail-icon")->SetDisplay(true);
    if (result == EnhanceResult::Destroyed) {
        _window.ClearFocus();
        _window.ClearMark();
    }
    ShowMessage(_root, ResultText(result), success ? MessageType::Success : MessageType::Error);
    _enhanceButton->SetEnabled(false);
    co_await Seconds(2);

    // A destroyed stack is not selected again; any other outcome reloads it with its new level,
    // durability and costs.
    result == EnhanceResult::Destroyed ? _window.InventorySlotsManipulation(true) : Reselect();
}

// Undoes every class and icon that the two routines set, since either may be stopped at any wait.
// A new animation class must be removed here too, or it would carry over into the next attempt.
void EnhanceItemsUI::ClearAnimation() {
    _root.RemoveClass("animate-color-success");
    _root.RemoveClass("animate-color-fail");
    _leftLineOverride->RemoveClass("animate-width-100");
    _rightLineOverride->RemoveClass("animate-width-100");
    _chanceElement->RemoveClass("animate-rotation-100");
    _upgradableOverlay->RemoveClass("animate-width-80");
    _upgradableOverlay->RemoveClass("animate-width-100-fast");
    for (const char* name : {"chance-override", "enhance-success-icon", "enhance-fail-icon"})
        _root.Require(name)->SetDisplay(false);
}

}  // namespace game
