/*
 * Turns the account's saved pet records into run-time pets and skins, and applies later changes to
 * both sides. Load must run first, because the other methods that change something write through
 * the model pointer it sets. A pet and the save share one record object, so a slot written through
 * the pet's State is already in the save.
 */
#include "progression/pets/pet_data.h"

#include "engine/core/log.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/account_models.h"
#include "progression/contains.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"

namespace game {

void PetData::Load(PetsModel& model) {
    *this = {};
    // The model is kept by address and not copied, so it must outlive its use here. IsLoadedFrom
    // tells one save from another by this address.
    _petsModel = &model;
    for (const auto& record : model.petSaveData) {
        try {
            if (record) _runtimePets.push_back(std::make_shared<Pet>(record));
        } catch (const UnknownPetContent& error) {
            engine::Log::Error(error.what());
        }
    }
    // A guid that the database does not know yields no skin here, but stays in the saved list.
    for (const std::string& guid : model.unlockedSkinGuids) {
        if (auto* skin = DatabaseRegistry::Get<PetSkinDatabase>()->GetByGuid(guid)) _unlockedSkins.push_back(skin);
    }
    // A pet wears only a skin that the account has. A save from before the first release may have lost the record of
    // one that a pet still wears; it is had again, as every played save since must show.
    for (const auto& pet : _runtimePets) UnlockSkin(pet->Skin());
}

Pet& PetData::AddPet(const PetScriptable& definition, bool locked) {
    const auto record =
        PetSaveData::ForNewPet(definition.petName, definition.defaultTier, definition.defaultSkin->guid);
    // The reference outlives later growth of the vector, which moves the shared pointers and not
    // the pets.
    Pet& pet = *_runtimePets.emplace_back(std::make_shared<Pet>(record));
    _petsModel->petSaveData.push_back(record);
    pet.SetLocked(locked);
    UnlockSkin(pet.Skin());
    return pet;
}

void PetData::UnlockSkin(PetSkinScriptable& skin) {
    // The saved list decides: a guid already in it changes neither list, so no skin is added
    // twice.
    if (Contains(_petsModel->unlockedSkinGuids, skin.guid)) return;
    _petsModel->unlockedSkinGuids.push_back(skin.guid);
    _unlockedSkins.push_back(&skin);
}

bool PetData::RemovePet(const Pet& pet) {
    // Keeps the pet alive to the end of the method. The erase below may drop its last other owner,
    // and the pet's State is still read after that.
    const auto alive = pet.shared_from_this();
    if (std::erase(_runtimePets, alive) == 0) return false;
    return std::erase_if(_petsModel->petSaveData, [&](const auto& record) { return record.get() == &pet.State(); }) > 0;
}

Pet* PetData::GetActivePet(int slot, int characterId) const {
    for (const auto& pet : _runtimePets) {
        if (pet->State().petSlot == slot && pet->State().characterId == characterId) return pet.get();
    }
    return nullptr;
}

void PetData::SetActivePet(int slot, int characterId, Pet* pet) {
    // Goes over the records and not the pets, so a slot named by a record that Load could not make
    // into a pet is emptied too.
    for (const auto& record : _petsModel->petSaveData) {
        if (record && record->petSlot == slot && record->characterId == characterId) {
            record->petSlot = -1;
            record->characterId = -1;
        }
    }
    if (!pet) return;
    // Written after the clearing, so a pet that already stands in this slot keeps it. A pet moved
    // from slot 0 to slot 1 leaves 0 empty, since its one record now says 1.
    pet->State().petSlot = slot;
    pet->State().characterId = characterId;
}

}  // namespace game
