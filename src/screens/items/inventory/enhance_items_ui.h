#pragma once

#include "economy/enhancing/enhance_station_service.h"
#include "engine/core/routine.h"
#include "screens/items/inventory/enhancement_item_slot.h"

namespace game {

class ItemManagementUI;
class UpgradableItem;

/// The inventory window's enhance mode: shows what an attempt costs and risks, plays the build-up, has the station make
/// the attempt, and plays its outcome.
class EnhanceItemsUI : public engine::Object {
public:
    using Stack = std::shared_ptr<ItemDetail>;

    EnhanceItemsUI(ItemManagementUI& window, engine::ui::Element& root);

    /// Only an upgradable stack in the inventory; anything else leaves the panel empty.
    void SetSelectedItem(Stack stack);
    /// Also stops a build-up, which then makes no attempt.
    void Clear();

private:
    /// Shows the material and the costs, and answers whether an attempt can be made.
    bool Prepare(const UpgradableItem& item);
    void CalculateSuccessChance();
    void CalculateFailStacks();
    Stack FindEnhanceMaterial(const UpgradableItem& item) const;
    Stack FindJewelry() const;
    bool CalculateFailSaves();
    void WarnOfFailure(const UpgradableItem& item);
    /// Back to the selected stack as it now is.
    void Reselect();

    void OnEnhanceClick() { StartRoutine(AnimateEnhancement()); }
    void OnCancelClick() { Reselect(); }
    void OnFailSafeClick();
    void OnAnimationSpeedSwitchClick();
    void HandleUpgradeResult(const Stack& stack, EnhanceResult result);

    engine::Routine AnimateEnhancement();
    engine::Routine AnimateEnhancementResult(EnhanceResult result);
    void ClearAnimation();

    ItemManagementUI& _window;
    engine::ui::Element& _root;
    EnhancementItemSlot _upgradableItemSlot, _fodderItemSlot, _failSafeItemSlot;
    engine::ui::Element *_enhanceButton, *_cancelButton, *_chanceElement, *_leftLineOverride, *_rightLineOverride,
        *_upgradableOverlay;
    Stack _selectedItem, _fodderItem;
    bool _useFailSafe = false, _fastAnimation = false;
};

}  // namespace game
