/*
 * Carries out the items that level, perk or unlock pets, with `PetService` making the changes.
 * Each `CanUse` here mirrors what its effect needs, since `Use` does not ask it again.
 */
#include "economy/items/pet_items.h"

#include "foundation/save/player_data_storage_service.h"
#include "progression/pets/perks.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"

namespace game {

bool PetLevelSetter::CanUse() const {
    const Pet* pet = PetService::Instance->GetActivePet();
    // Refused without an active pet, and at the maximum level, where the item would be wasted.
    return pet && pet->Level().Level() < PetService::Instance->MaxLevel();
}

void PetLevelSetter::ApplyEffect() {
    // The pet is looked up afresh, as it may be gone since `CanUse` was asked.
    if (Pet* pet = PetService::Instance->GetActivePet()) pet->Level().SetLevel(PetService::Instance->MaxLevel());
}

void PetTimedPerkEnabler::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("perk", perk);
}

bool PetTimedPerkEnabler::CanUse() const {
    // Slot 0 must match the slot in `ApplyEffect`, or the check would cover a different pet.
    return PetService::Instance->CanApplyTimedPerkToSlot(*perk, 0);
}

void PetTimedPerkEnabler::ApplyEffect() {
    PetService::Instance->TryApplyTimedPerkToPetSlot(*perk, 0);
}

void PetUnlockItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("unlockable", unlockable);
    fields("unlockedByDefault", unlockedByDefault);
}

bool PetUnlockItem::CanUse() const {
    return PetService::Instance->HaveFreeSlots();
}

bool PetUnlockItem::RevertItem() {
    // An item still held was never hatched, so the pet is left alone. Otherwise the pet is removed
    // from the save by its name, and the result stays false.
    if (UsableItem::RevertItem()) return true;
    PlayerDataStorageService::Instance->Model().Pets.RemovePetBySO(unlockable->petName);
    return false;
}

void PetUnlockItem::ApplyEffect() {
    PetService::Instance->UnlockPet(*unlockable, !unlockedByDefault);
}

}  // namespace game
