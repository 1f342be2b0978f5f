/*
 * Binds one large frame of the breeder to the pet or skin it shows, writing into child elements
 * found by name. Classes on the container record what is held. SetPet and SetSkin add to what is
 * already there, so Clear has to run before the frame is given a different pet.
 */
#include "screens/progression/pets/pet_merge_slot.h"

#include "foundation/util/string_extensions.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"

namespace game {

using StringExtensions::ToReadableFormat;
using StringExtensions::ToRomanNumeral;

PetMergeSlot::PetMergeSlot(engine::ui::Element& container)
    : _container(container), _icon(container.Require("icon")), _skinPreview(container.Require("skin-preview")) {
    container.Require("frame")->OnClick(this, [this] {
        if (_pet) OnClick.Raise();
    });
}

void PetMergeSlot::SetText(const char* label, std::string_view text) {
    _container.Require<engine::ui::Label>(label)->SetText(text);
}

// The next values are filled in whether or not a tier is due: a pet of level 30 and tier 2 shows
// 30 and 1, then II and III.
void PetMergeSlot::SetPet(Pet& pet) {
    _pet = &pet;
    _icon->SetImage(pet.Scriptable().defaultSkin->sprite);
    SetText("pet-name", pet.Scriptable().petName);
    SetText("pet-level", ToReadableFormat(pet.Level().Level()));
    SetText("pet-level-next", ToReadableFormat(1));
    SetText("pet-tier", ToRomanNumeral(pet.Tier().Level()));
    SetText("pet-tier-next", ToRomanNumeral(pet.Tier().Level() + 1));
    _container.AddClass("pet-selected");
}

void PetMergeSlot::SetTierUp(bool tierUp) {
    _container.EnableClass("tier-up", tierUp);
}

// Leaves the pet unset, so a frame that holds only a skin raises no OnClick.
void PetMergeSlot::SetSkin(const PetSkinScriptable& skin) {
    _icon->SetImage(skin.sprite);
    _container.AddClass("skin-selected");
}

void PetMergeSlot::SetSkinPreview(const PetSkinScriptable& skin) {
    _skinPreview->SetDisplay(true);
    _skinPreview->Require("skin-preview-icon")->SetImage(skin.sprite);
}

void PetMergeSlot::Clear() {
    _pet = nullptr;
    _skinPreview->SetDisplay(false);
    _icon->SetImage(nullptr);
    for (const char* mark : {"pet-selected", "skin-selected", "tier-up"}) _container.RemoveClass(mark);
}

}  // namespace game
