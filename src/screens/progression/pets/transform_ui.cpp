/*
 * Runs the tab that puts a chosen skin on the active pet for a price. Init takes the active pet
 * when the tab opens and again after a change, a click in the skin list fills the second slot, and
 * the feed button pays and applies the skin. That button is enabled only by a skin click, which is
 * why its handler can use _selectedSkin without a check.
 */
#include "screens/progression/pets/transform_ui.h"

#include "progression/pets/pet_reroller.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

TransformUI::TransformUI(engine::ui::Element& root, const BreederPricesScriptable& prices)
    : _price(prices.transformCost),
      _masterSlot(*root.Require("slot-master")),
      _slaveSlot(*root.Require("slot-slave")),
      _feedButton(root.Require("feed-btn")),
      _helpText(root.Require("help-text")) {
    _price.ShowIn(*_feedButton);
    SkinSlot::OnClick.Subscribe(this, &TransformUI::OnSkinSlotClicked);
    _feedButton->OnClick(this, &TransformUI::OnFeedButtonClicked);
}

void TransformUI::SetActive(bool active) {
    _active = active;
    if (active) Init();
}

void TransformUI::Init() {
    SetMaster(PetService::Instance->GetActivePet());
    _slaveSlot.Clear();
    UpdateButtonState(false);
    UpdateHelp();
}

// The slot is cleared first because SetSkinPreview only turns the preview on. Skins are compared
// by address, and a pet in its default skin gets no preview.
void TransformUI::SetMaster(Pet* pet) {
    _masterSlot.Clear();
    if (!pet) return;
    _masterSlot.SetPet(*pet);
    if (&pet->Skin() != pet->Scriptable().defaultSkin) _masterSlot.SetSkinPreview(pet->Skin());
}

void TransformUI::UpdateButtonState(bool enabled) {
    _feedButton->SetEnabled(enabled && _price.CanPay());
}

void TransformUI::UpdateHelp() {
    const bool hasPet = _masterSlot.GetPet() != nullptr;
    _helpText->SetVisible(!hasPet || !_selectedSkin);
    _helpText->Require<engine::ui::Label>()->SetText(hasPet ? "Select a Skin to Change Visuals of your Current Pet"
                                                            : "You should have an Active Pet to Use this function");
}

void TransformUI::OnSkinSlotClicked(SkinSlot& slot, PetSkinScriptable& skin) {
    const Pet* pet = _masterSlot.GetPet();
    // A skin that the pet already wears is ignored, so it is not offered for payment.
    if (!_active || !pet || &pet->Skin() == &skin) return;
    _selectedSkin = &skin;
    _slaveSlot.SetSkin(skin);
    _mark.MoveTo(&slot);
    UpdateButtonState(true);
}

void TransformUI::OnFeedButtonClicked() {
    Pet* pet = _masterSlot.GetPet();
    if (!pet || !_price.Pay()) return;
    PlayClickSound();
    pet->ApplySkin(*_selectedSkin);
    // Shows the new skin in the master slot and disables the button until another skin is clicked.
    Init();
}

}  // namespace game
