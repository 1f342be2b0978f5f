/*
 * Turns a fodder pet into tier experience for the pet chosen beforehand with SelectPet, then asks
 * PetService to remove it.
 */
#include "progression/pets/pet_merger.h"

#include "foundation/config/growth_rate.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_service.h"

namespace game {

PetMerger::PetMerger(const GrowthRate& expPerTier, const GrowthRate& expPerLevel)
    : _expPerTier(expPerTier), _expPerLevel(expPerLevel) {}

float PetMerger::GetExp(int tier, int level) const {
    // The two parts add up: 100 for the tier and 20 for the level make 120.
    return _expPerTier.GetGrowthValue(static_cast<float>(tier), true) +
           _expPerLevel.GetGrowthValue(static_cast<float>(level));
}

float PetMerger::GetTierExpForPet(const Pet& fodder) const {
    return GetExp(fodder.Tier().Level(), fodder.Level().Level());
}

void PetMerger::SelectPet(Pet* receiver) {
    _selectedPet = receiver;
}

void PetMerger::MergeWith(Pet& fodder) {
    // Comes before the removal, which may destroy the fodder whose tier and level are read here.
    _selectedPet->Tier().AddExp(GetTierExpForPet(fodder));
    PetService::Instance->RemovePet(fodder);
}

}  // namespace game
