#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "progression/pets/pet_data.h"
#include "progression/pets/pet_egg.h"
#include "progression/pets/pet_merger.h"

namespace game {

class AllTiersStatConfig;
class PerkBase;
class PetView;

/// Owns the account's pets: which of them each hero has with it, their views in the scene, and their feeding.
class PetService : public engine::Service, public engine::Published<PetService> {
public:
    /// Slots bought beyond these are not counted.
    static constexpr int MostBought = 1000;

    PetService(const PetConfig& config, PlayerDataStorageService& storage);

    static inline engine::Event<> OnActivePetChanged;

    const PetConfig& Config() const { return _config; }
    int MaxLevel() const;
    int MaxTier() const;
    const AllTiersStatConfig& StatRerollChance() const;
    PetMerger& Merger() { return _merger; }
    PetEgg& Egg() { return _egg; }

    const std::vector<std::shared_ptr<Pet>>& PlayerPets() const { return _petData.PlayerPets(); }
    const std::vector<PetSkinScriptable*>& UnlockedSkins() const { return _petData.UnlockedSkins(); }
    bool HadSkin(const PetSkinScriptable& skin) const;
    /// How many pets the account may own.
    int TotalPetSlots() const;
    bool HaveUnlockedPets() const { return !PlayerPets().empty(); }
    bool HaveFreeSlots() const;
    /// Whether a pet in some hero's slot is below the highest level.
    bool CanUse() const;
    int CountMetPets(int minLevel) const;
    /// Whether a pet of that tier and level is ready for tier experience.
    bool TierLessLevelMore(int tier, int level) const { return tier < MaxTier() && level >= MaxLevel(); }

    /// Does nothing when no slot is free.
    void UnlockPet(const PetScriptable& definition, bool locked);
    void AddSlots(int count);
    /// Does nothing for a pet that stands in a slot.
    void RemovePet(Pet& pet);

    /// The first pet in a slot of the selected hero, or null.
    Pet* GetActivePet() const;
    Pet* GetPetInSlot(int slot, int characterId) const { return _petData.GetActivePet(slot, characterId); }
    bool IsWithSelectedHero(const Pet& pet) const;
    /// Puts the pet in that slot of the selected hero.
    void ActivatePet(Pet& pet, int slot);
    void DeactivatePet(Pet& pet);
    void SetActivePet(Pet* pet, int slot, int characterId);

    /// Feeds the selected hero's pets, and answers what the last of them got.
    float FeedActivePet(float experience);
    bool CanApplyTimedPerkToSlot(const PerkBase& perk, int slot) const;
    bool TryApplyTimedPerkToPetSlot(const PerkBase& perk, int slot);

    PetView& SpawnView(Pet& pet);
    void DespawnView(const Pet& pet);

private:
    void Load();
    void KeepNoMorePetsThanSlots(PetsModel& model) const;
    /// Takes away the pet's view and its stats.
    void Withdraw(Pet& pet);
    void ShowPets() const;
    int SelectedHero() const;

    const PetConfig& _config;
    PlayerDataStorageService& _storage;
    PetData _petData;
    PetMerger _merger;
    PetEgg _egg;
    std::map<const Pet*, engine::Handle<PetView>> _activeViews;
};

}  // namespace game
