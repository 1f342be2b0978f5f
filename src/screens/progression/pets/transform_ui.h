#pragma once

#include "screens/progression/pets/breeder_price.h"
#include "screens/progression/pets/pet_merge_slot.h"
#include "screens/progression/pets/pet_slots.h"

namespace game {

class BreederPricesScriptable;

/// The breeder's tab on which the hero's pet is given one of the account's skins.
class TransformUI : public engine::Object {
public:
    TransformUI(engine::ui::Element& root, const BreederPricesScriptable& prices);

    /// Only an active tab hears the skin list.
    void SetActive(bool active);

private:
    void Init();
    void SetMaster(Pet* pet);
    void UpdateButtonState(bool enabled);
    void UpdateHelp();
    void OnSkinSlotClicked(SkinSlot& slot, PetSkinScriptable& skin);
    void OnFeedButtonClicked();

    BreederPrice _price;
    PetMergeSlot _masterSlot, _slaveSlot;
    SlotMark _mark;
    engine::ui::Element *_feedButton, *_helpText;
    PetSkinScriptable* _selectedSkin = nullptr;
    bool _active = false;
};

}  // namespace game
