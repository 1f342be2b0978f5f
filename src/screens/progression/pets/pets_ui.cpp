/*
 * Lists the account's pets and keeps the details pane in step with the list. Clicks, level-ups and
 * changes of the active pet arrive as static events, to which InitComponents subscribes once it
 * has found the list and the pane. A change of the active pet rebuilds the list, while UpdatePet
 * redraws in place.
 */
#include "screens/progression/pets/pets_ui.h"

#include "progression/pets/pet.h"
#include "progression/pets/pet_service.h"
#include "ui/elements/navbar.h"

namespace game {

void PetsUI::InitComponents(Navbar& navbar) {
    _navbar = &navbar;
    _slots = Require<PetSlotContainer>();
    _petInfo = Require<pets_pane::PetInfo>();
    _petInfo->Init();
    PetSlot::OnClick.Subscribe(this, &PetsUI::HandlePetSlotClicked);
    // A gain of experience is announced before the levels that it brings.
    Pet::OnLevelUp.Subscribe(this, &PetsUI::UpdatePet);
    PetService::OnActivePetChanged.Subscribe(this, &PetsUI::HandleActivePetChanged);
}

void PetsUI::SetPets(const std::vector<std::shared_ptr<Pet>>& pets) {
    Pet* active = PetService::Instance->GetActivePet();
    _slots->SetPets(pets);
    // Pets that are with other heroes are disabled; the active pet stays enabled although it has a
    // hero too.
    _slots->EnableWhere([active](const PetSlot& slot) { return slot.ActiveSlot() < 0 || slot.GetPet() == active; });
    if (!pets.empty()) SelectPet(active ? *active : *pets.front());
}

void PetsUI::UpdatePet(Pet& pet) {
    if (_petInfo->GetPet() == &pet) _petInfo->SetPet(pet);
    if (PetSlot* slot = _slots->SlotOf(pet)) slot->SetPet(pet);
}

void PetsUI::Refresh() {
    for (const auto& pet : PetService::Instance->PlayerPets()) UpdatePet(*pet);
}

void PetsUI::Notify() {
    _navbar->Notify("pets", true);
}

void PetsUI::SelectPet(Pet& pet) {
    _shown.MoveTo(_slots->SlotOf(pet));
    _petInfo->SetPet(pet);
}

// The clicked slot may belong to another list, so SelectPet looks up this pane's own slot by the
// pet.
void PetsUI::HandlePetSlotClicked(PetSlot&, Pet& pet) {
    SelectPet(pet);
}

void PetsUI::HandleActivePetChanged() {
    SetPets(PetService::Instance->PlayerPets());
}

}  // namespace game
