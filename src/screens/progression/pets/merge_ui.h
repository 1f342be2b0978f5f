#pragma once

#include "screens/progression/pets/pet_merge_slot.h"
#include "screens/progression/pets/pet_slots.h"

namespace game {

/// The breeder's tab on which one pet, the fodder, is fed to another, the master, for tier experience.
class MergeUI : public engine::Object {
public:
    MergeUI(engine::ui::Element& root, PetSlotContainer& pets);

    /// Drops both choices. Only an active tab hears the pet list.
    void SetActive(bool active);

private:
    enum class State { None = 1, MasterSelected, SlaveSelected };

    void Clear();
    void ChangeState(State state);
    void UpdateHelp();
    void UpdatePetSlotContainer();
    bool IsFodder(const PetSlot& slot) const;
    void OnPetSlotClicked(PetSlot& slot, Pet& pet);
    void OnSlaveSlotClicked();
    void RecreateSlots();
    void SetMaster(Pet& pet, PetSlot* slot);
    void SetSlave(Pet& pet, PetSlot& slot);
    void ClearMaster();
    void ClearSlave();
    void ShowTierExp(float xp, float need, float fill, std::string_view caption);
    void OnFeedButtonClicked();

    PetSlotContainer& _petSlotContainer;
    PetMergeSlot _masterSlot, _slaveSlot;
    SlotMark _masterMark{SlotBase::Selected1}, _slaveMark{SlotBase::Selected2};
    engine::ui::Element *_feedButton, *_helpText, *_tierXpFillCurrent, *_tierXpFillFuture;
    engine::ui::Label *_tierXpLabel, *_currentXpLabel, *_addedExpLabel, *_expToLevelLabel;
    State _state = State::None;
    bool _active = false;
};

}  // namespace game
