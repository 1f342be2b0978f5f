#pragma once

#include "engine/core/object.h"

namespace game {

class GrowthRate;
class Pet;

/// Feeds one pet, the fodder, to the selected one for tier experience.
class PetMerger {
public:
    PetMerger(const GrowthRate& expPerTier, const GrowthRate& expPerLevel);

    float GetExp(int tier, int level) const;
    float GetTierExpForPet(const Pet& fodder) const;
    void SelectPet(Pet* receiver);
    void Clear() { _selectedPet = nullptr; }
    /// The fodder is gone afterwards, unless it stands in a slot.
    void MergeWith(Pet& fodder);

private:
    const GrowthRate& _expPerTier;
    const GrowthRate& _expPerLevel;
    engine::Handle<Pet> _selectedPet;
};

}  // namespace game
