#pragma once

#include <memory>
#include <vector>

namespace game {

class Pet;
class PetScriptable;
class PetSkinScriptable;
struct PetsModel;

/// The account's pets and pet skins at run time, kept in step with their saved records.
class PetData {
public:
    /// A record that cannot be made into a pet is logged and skipped, and stays in the save.
    void Load(PetsModel& model);

    const std::vector<std::shared_ptr<Pet>>& PlayerPets() const { return _runtimePets; }
    const std::vector<PetSkinScriptable*>& UnlockedSkins() const { return _unlockedSkins; }
    bool IsLoadedFrom(const PetsModel& model) const { return _petsModel == &model; }

    Pet& AddPet(const PetScriptable& definition, bool locked);
    void UnlockSkin(PetSkinScriptable& skin);
    bool RemovePet(const Pet& pet);
    Pet* GetActivePet(int slot, int characterId) const;
    /// Empties that hero's slot, then puts the pet there, if one is given.
    void SetActivePet(int slot, int characterId, Pet* pet);

private:
    PetsModel* _petsModel = nullptr;
    std::vector<std::shared_ptr<Pet>> _runtimePets;
    std::vector<PetSkinScriptable*> _unlockedSkins;
};

}  // namespace game
