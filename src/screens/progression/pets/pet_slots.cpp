/*
 * Builds the squares of the pet and skin lists and reports clicks on filled ones through events
 * shared by all lists. A container drops its slots and makes new ones whenever it is filled, so a
 * slot pointer must not be kept past the next SetPets or SetSkins. SlotMark therefore holds its
 * slot through a handle, and the screens find a pet's slot again with SlotOf.
 */
#include "screens/progression/pets/pet_slots.h"

#include "foundation/save/account_models.h"
#include "foundation/util/string_extensions.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

// The initialisers add the child elements, so the order of these members in the class is also the
// order of the children.
SlotBase::SlotBase()
    : Element("slot pet"),
      _icon(Add("pet-icon")),
      _currentLabel(Add<Label>("", "pet-current-text")),
      _levelLabel(Add<Label>("", "pet-slot-level")),
      _tierLabel(Add<Label>("", "pet-slot-tier")) {
    Add("pet-slot__selection")->Add("pet-slot__selection-icon");
}

void SlotBase::Select(std::string_view type) {
    if (type != Selected1 && type != Selected2) return;
    // A slot carries one mark at a time, so a second type replaces the first.
    Deselect();
    AddClass(type);
}

void SlotBase::Deselect() {
    RemoveClass(Selected1);
    RemoveClass(Selected2);
}

void SlotBase::SetLevel(int level) {
    _level = level;
    _levelLabel->SetText(level > 0 ? ToReadableFormat(level) : "");
}

void SlotBase::SetTier(int tier) {
    _tier = tier;
    _tierLabel->SetText(tier > 0 ? StringExtensions::ToRomanNumeral(tier) : "");
}

void SlotMark::MoveTo(SlotBase* slot) {
    if (_slot) _slot->Deselect();
    _slot = slot;
    if (slot) slot->Select(_type);
}

PetSlot::PetSlot() : _lockIcon(Add("lock-icon")) {
    _lockIcon->SetDisplay(false);
    // The qualifier is needed because the static event OnClick hides the element's method of that
    // name.
    Element::OnClick(this, [this] {
        if (_pet) OnClick.Raise(*this, *_pet);
    });
}

void PetSlot::ReadAttributes(engine::ui::Attributes& attributes) {
    SetActiveSlot(attributes.Int("active-slot").value_or(-1));
}

// Leaves the hero number alone, so a redraw after a level-up keeps it.
void PetSlot::SetPet(Pet& pet) {
    _pet = &pet;
    _icon->SetImage(pet.Scriptable().defaultSkin->sprite);
    SetLevel(pet.Level().Level());
    SetTier(pet.Tier().Level());
    _lockIcon->SetDisplay(true);
    _lockIcon->EnableClass("locked", pet.Locked());
}

void PetSlot::SetActiveSlot(int hero) {
    _activeSlot = hero;
    _currentLabel->SetText(hero >= 0 ? "Char. " + ToReadableFormat(hero) : "");
}

SkinSlot::SkinSlot() {
    Element::OnClick(this, [this] {
        if (_skin) OnClick.Raise(*this, *_skin);
    });
}

void SkinSlot::SetSkin(PetSkinScriptable& skin) {
    _skin = &skin;
    _icon->SetImage(skin.sprite);
}

PetSlot* PetSlotContainer::SlotOf(const Pet& pet) const {
    for (PetSlot* slot : Slots()) {
        if (slot->GetPet() == &pet) return slot;
    }
    return nullptr;
}

// Filled slots come first, in the order given: three pets with five places leave two empty slots,
// while six pets make six slots and no empty one.
void PetSlotContainer::SetPets(const std::vector<std::shared_ptr<Pet>>& pets) {
    Clear();
    // A save can hold more pets than slots, after a purchase of slots was taken back.
    for (const auto& pet : pets) {
        auto* slot = Add<PetSlot>();
        slot->SetPet(*pet);
        slot->SetActiveSlot(pet->State().characterId);
    }
    while (std::ssize(Children()) < PetService::Instance->TotalPetSlots()) Add<PetSlot>();
}

void PetSlotContainer::ReInit() {
    SetPets(PetService::Instance->PlayerPets());
}

void PetSlotContainer::EnableWhere(const std::function<bool(const PetSlot&)>& test) {
    // The pet is checked first, so a test may dereference GetPet without a check of its own.
    for (PetSlot* slot : Slots()) slot->SetEnabled(slot->GetPet() && test(*slot));
}

void SkinSlotContainer::SetSkins(const std::vector<PetSkinScriptable*>& skins) {
    Clear();
    for (PetSkinScriptable* skin : skins) Add<SkinSlot>()->SetSkin(*skin);
}

}  // namespace game
