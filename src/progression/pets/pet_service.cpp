/*
 * Runs the account's pets: which are owned, which stand in the selected hero's slots, and which
 * have a view in the world. PetData holds the pets and their records, _activeViews maps a pet's
 * address to its view, and this class keeps the two and the pets screen in step. Work starts when
 * the storage announces a loaded save. Slot changes go through SetActivePet or DeactivatePet,
 * which withdraw the old pet, update the record and raise OnActivePetChanged.
 */
#include "progression/pets/pet_service.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/hero_service.h"
#include "ports/pets_screen.h"
#include "progression/contains.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_view.h"

namespace game {

static_assert(PetService::MostBought == PetsModel::MostBoughtSlots, "a save holding more is taken for damaged");

// The config is held by reference here and in the egg, so it must outlive the service. Both growth
// rates must be set, as they are dereferenced at once.
PetService::PetService(const PetConfig& config, PlayerDataStorageService& storage)
    : _config(config),
      _storage(storage),
      _merger(*config.tierExpPerTier, *config.tierExpPerLevel),
      _egg(config, storage) {
    Pet::OnPetUpdated.Subscribe(this, [](Pet& pet) {
        if (IPetsScreen::Instance) IPetsScreen::Instance->UpdatePet(pet);
    });
    Pet::OnLevelUp.Subscribe(this, [this](const Pet& pet) {
        const auto view = _activeViews.find(&pet);
        // A pet that is not out in the world has no entry, and the view of one that is may already
        // be destroyed.
        if (view != _activeViews.end() && view->second) view->second->LevelUp();
    });
    storage.Loaded.Subscribe(this, &PetService::Load);
}

int PetService::MaxLevel() const {
    return _config.MaxLevel;
}

int PetService::MaxTier() const {
    return _config.MaxTier;
}

const AllTiersStatConfig& PetService::StatRerollChance() const {
    return *_config.StatRerollChance;
}

int PetService::SelectedHero() const {
    return _storage.Model().Heroes.LastSelectedHero;
}

bool PetService::HadSkin(const PetSkinScriptable& skin) const {
    return Contains(UnlockedSkins(), &skin);
}

int PetService::TotalPetSlots() const {
    // Every slot gets an element in the window, so a damaged save must not name millions.
    return _config.basePetSlots + std::min(_storage.Model().Pets.PetsBoughtSlots, MostBought);
}

bool PetService::HaveFreeSlots() const {
    // The signed size keeps a negative slot total from being converted into a huge unsigned
    // number, which would count as free room.
    return std::ssize(PlayerPets()) < TotalPetSlots();
}

bool PetService::CanUse() const {
    return std::ranges::any_of(
        PlayerPets(), [this](const auto& pet) { return pet->IsInSlot() && pet->Level().Level() < MaxLevel(); });
}

int PetService::CountMetPets(int minLevel) const {
    return static_cast<int>(
        std::ranges::count_if(PlayerPets(), [=](const auto& pet) { return pet->Level().Level() >= minLevel; }));
}

bool PetService::IsWithSelectedHero(const Pet& pet) const {
    return pet.IsInSlot() && pet.State().characterId == SelectedHero();
}

Pet* PetService::GetActivePet() const {
    for (const auto& pet : PlayerPets()) {
        if (IsWithSelectedHero(*pet)) return pet.get();
    }
    return nullptr;
}

void PetService::Load() {
    // A hero switch announces the same save again, and keeps the pets.
    if (PetsModel& model = _storage.Model().Pets; !_petData.IsLoadedFrom(model)) {
        // The old pets must be withdrawn while they still exist: PetData::Load drops them, and
        // their addresses are the keys of _activeViews.
        for (const auto& pet : PlayerPets()) Withdraw(*pet);
        // Cut before loading, so that no pet is built from a surplus record.
        KeepNoMorePetsThanSlots(model);
        _petData.Load(model);
    }
    // Runs after a hero switch too, which is how the new hero's pets come out and those of the
    // others go.
    for (const auto& pet : PlayerPets()) {
        if (IsWithSelectedHero(*pet)) {
            SetActivePet(pet.get(), pet->State().petSlot, SelectedHero());
        } else if (pet->IsInSlot()) {
            Withdraw(*pet);
        }
    }
    ShowPets();
}

void PetService::KeepNoMorePetsThanSlots(PetsModel& model) const {
    // No account gains a pet beyond its slots, so more come only from a damaged file, which could name millions.
    const auto most = static_cast<std::size_t>(std::max(_config.basePetSlots + MostBought, 0));
    if (model.petSaveData.size() <= most) return;
    engine::Log::Warning(
        fmt::format("petSaveData holds {} pets, more than any account has slots for; the last {} are left out",
                    model.petSaveData.size(), model.petSaveData.size() - most));
    // Drops the records from the model itself, so a later save no longer has them. The warning
    // comes first because it needs the old size.
    model.petSaveData.resize(most);
}

void PetService::ShowPets() const {
    if (IPetsScreen::Instance) IPetsScreen::Instance->SetPets(PlayerPets());
}

void PetService::UnlockPet(const PetScriptable& definition, bool locked) {
    // A full account gets nothing and no message, so a caller that charges for the pet must ask
    // HaveFreeSlots first.
    if (!HaveFreeSlots()) return;
    _petData.AddPet(definition, locked);
    ShowPets();
    if (IPetsScreen::Instance) IPetsScreen::Instance->Notify();
}

void PetService::AddSlots(int count) {
    // A save holding more is taken for damaged.
    int& bought = _storage.Model().Pets.PetsBoughtSlots;
    // Added in 64 bits, since 2147483647 + 1 would overflow an int before the cap could apply.
    bought = static_cast<int>(std::min<std::int64_t>(std::int64_t{bought} + count, MostBought));
    ShowPets();
}

void PetService::RemovePet(Pet& pet) {
    // A pet in a slot stays owned. Any other may be destroyed by the removal, so the caller must
    // not use its reference afterwards.
    if (pet.IsInSlot()) return;
    _petData.RemovePet(pet);
    ShowPets();
}

void PetService::ActivatePet(Pet& pet, int slot) {
    // Frees the pet's old slot before it takes the new one. OnActivePetChanged is therefore raised
    // twice when the pet already stood in a slot.
    DeactivatePet(pet);
    SetActivePet(&pet, slot, SelectedHero());
}

void PetService::DeactivatePet(Pet& pet) {
    if (!pet.IsInSlot()) return;
    Withdraw(pet);
    _petData.SetActivePet(pet.State().petSlot, pet.State().characterId, nullptr);
    OnActivePetChanged.Raise();
}

void PetService::SetActivePet(Pet* pet, int slot, int characterId) {
    // Looked up before the records change, because afterwards the previous pet no longer names
    // this slot.
    if (Pet* previous = GetPetInSlot(slot, characterId)) Withdraw(*previous);
    _petData.SetActivePet(slot, characterId, pet);
    if (pet) SpawnView(*pet);
    OnActivePetChanged.Raise();
}

void PetService::Withdraw(Pet& pet) {
    DespawnView(pet);
    pet.Unequip();
}

float PetService::FeedActivePet(float experience) {
    float amount = 0;
    for (const auto& pet : PlayerPets()) {
        if (!IsWithSelectedHero(*pet)) continue;
        // Each pet with the selected hero gets its own buffed amount. The answer is that of the
        // last one fed, not a sum, and 0 when there is none.
        amount = pet->BuffStorage().CalculateModifiedValue(experience, PetPerkBuffType::BonusExp, true);
        pet->Level().AddExp(amount);
    }
    return amount;
}

bool PetService::CanApplyTimedPerkToSlot(const PerkBase&, int slot) const {
    const Pet* pet = GetPetInSlot(slot, SelectedHero());
    // One timed perk at a time: the pet must have none, whichever perk is offered.
    return pet && pet->TimedPerks().empty();
}

bool PetService::TryApplyTimedPerkToPetSlot(const PerkBase& perk, int slot) {
    if (!CanApplyTimedPerkToSlot(perk, slot)) return false;
    // The check above has found a pet in this slot, so the pointer is not null.
    GetPetInSlot(slot, SelectedHero())->AddTimedPerk(TimedPerk(perk));
    return true;
}

PetView& PetService::SpawnView(Pet& pet) {
    engine::Handle<PetView>& view = _activeViews[&pet];
    // The lookup above adds an empty handle for a new pet, so a first spawn and a view destroyed
    // elsewhere both lead here. A living view is kept as it is.
    if (!view) {
        view = &_config.petTemplate->Instantiate(HeroService::Instance->Position()).RequireComponent<PetView>();
        view->Init(pet, HeroService::Instance->View());
    }
    return *view;
}

void PetService::DespawnView(const Pet& pet) {
    // The entry leaves the map before its object is destroyed, so no later lookup meets a dying
    // view. A pet without an entry is no error.
    const auto entry = _activeViews.extract(&pet);
    if (entry && entry.mapped()) entry.mapped()->GetObject().Destroy();
}

}  // namespace game
