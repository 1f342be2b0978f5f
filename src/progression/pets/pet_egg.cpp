/*
 * Times the free egg from the saved moment of the last collection and pays out a random pet item.
 * No countdown is stored: it is worked out from that moment at each call, so it also runs down
 * while the game is closed.
 */
#include "progression/pets/pet_egg.h"

#include "economy/items/pet_items.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/core/random.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/time/ntp_time_service.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/weighted_choice.h"

namespace game {

float PetEgg::EggCooldownHours() const {
    return _config.freeEggTimeHours;
}

engine::TimeSpan PetEgg::GetEggTime() const {
    const auto collected = engine::DateTime::FromBinary(_storage.Model().Pets.lastPetEggUtc);
    // With a cooldown of 4 hours and an egg taken at 10:00, this gives 1 hour at 13:00 and minus 1
    // hour at 15:00.
    return collected.AddHours(EggCooldownHours()) - NtpTimeService::NowOrDevice();
}

void PetEgg::Collect() {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    // Both checks come before any change, so a refused attempt does not restart the cooldown.
    if (inventory.FreeSlots() <= 0 || GetEggTime().ticks > 0) return;
    _storage.Model().Pets.lastPetEggUtc = NtpTimeService::NowOrDevice().ToBinary();
    inventory.Add(std::make_shared<ItemDetail>(&Roll()));
    SavingService::Instance->SaveGame();
}

PetUnlockItem& PetEgg::Roll() const {
    const std::vector<FreePetConfig>& pets = _config.freeEggPets;
    // Weights of 1 and 3 with a draw of 0.5 ask for the entry at 2 of 4. The list must hold at
    // least one pet, because front() is read on every roll.
    return *EntryAtWeight(pets, TotalWeight(pets) * engine::Random::Below1(), pets.front()).pet;
}

}  // namespace game
