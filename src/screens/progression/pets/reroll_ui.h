#pragma once

#include "engine/ui/controls.h"
#include "screens/progression/pets/breeder_price.h"
#include "screens/progression/pets/pet_merge_slot.h"
#include "screens/progression/pets/pet_slots.h"
#include "screens/progression/pets/reroll_popups.h"

namespace game {

class BreederPricesScriptable;

/// The breeder's tab on which one stat of a high-tier pet is rolled anew, or put back.
class RerollUI : public engine::Object {
public:
    /// The pop-ups are looked for in the window, all else in the panel.
    RerollUI(engine::ui::Element& window, engine::ui::Element& panel, PetSlotContainer& pets,
             const BreederPricesScriptable& prices);

    /// Drops the chosen pet. Only an active tab hears the pet list.
    void SetActive(bool active);

private:
    void Clear();
    void SelectPet(Pet& pet);
    void SetupStatSelection(const Pet& pet);
    void SetupNotRerolledFrame(const Pet& pet);
    void SetupRerolledFrame(const Pet& pet, const StatReroll& reroll);
    void OnRerollableStatsChanged(int choice);
    void SelectStatToReroll(int statIndex);
    void OnRerollButtonClicked();
    void OnRerollConfirm(bool confirmed);
    void RerollStat();
    void OnRerollStatChosen(Pet& pet, const StatReroll& stat);
    void OnRevertButtonClicked();
    void OnRollbackConfirm(bool confirmed);
    Pet& SelectedPet() const;

    PetSlotContainer& _petSlotContainer;
    BreederPrice _rerollPrice, _rollbackPrice;
    PopupYesNo _rerollConfirmPopup, _rollbackConfirmPopup;
    PopupRerollResult _popupRerollChoose;
    PetMergeSlot _masterSlot;
    SlotMark _mark;
    engine::ui::Element *_rerollButton, *_statInfo, *_alreadyRerolledFrame, *_notRerolledFrame, *_rowRerolled;
    engine::ui::Element* _possibleStats;
    engine::ui::RadioGroup* _rerollableStats;
    /// A place in the stats of the pet's definition.
    int _selectedStatIndex = 0;
    bool _active = false;
};

}  // namespace game
