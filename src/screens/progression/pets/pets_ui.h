#pragma once

#include "ports/pets_screen.h"
#include "screens/progression/pets/pet_info.h"
#include "screens/progression/pets/pet_slots.h"

namespace game {

class Navbar;

/// The collection window's pane that lists the account's pets and shows one of them.
class PetsUI : public engine::ui::Element, public IPetsScreen {
public:
    /// Call it once the layout has filled the element.
    void InitComponents(Navbar& navbar);
    Element* BuyPetsButton() const { return Require("buy-pets"); }

    void SetPets(const std::vector<std::shared_ptr<Pet>>& pets) override;
    void UpdatePet(Pet& pet) override;
    void Notify() override;
    void SelectPet(Pet& pet);
    /// Catches up with the changes that a pet does not announce: a new skin, a rerolled stat, a treat.
    void Refresh();

private:
    void HandlePetSlotClicked(PetSlot& slot, Pet& pet);
    void HandleActivePetChanged();

    Navbar* _navbar = nullptr;
    PetSlotContainer* _slots = nullptr;
    pets_pane::PetInfo* _petInfo = nullptr;
    SlotMark _shown;
};

}  // namespace game
