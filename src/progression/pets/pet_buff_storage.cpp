/*
 * Keeps one running sum for each buff type, so perks of the same type add up and do not compound.
 */
#include "progression/pets/pet_buff_storage.h"

#include <algorithm>

namespace game {

void PetBuffStorage::AddBuff(PetPerkBuffType type, float value) {
    _buffs[static_cast<std::size_t>(type)] += value;
}

void PetBuffStorage::RemoveBuff(PetPerkBuffType type, float value) {
    float& sum = _buffs[static_cast<std::size_t>(type)];
    if (sum != 0) sum = std::max(sum - value, 0.f);
}

float PetBuffStorage::CalculateModifiedValue(float baseValue, PetPerkBuffType type, bool multiply) const {
    const float sum = _buffs[static_cast<std::size_t>(type)];
    // With a sum of 0.2, a base of 10 becomes 12 when multiplied and 10.2 when added.
    return multiply ? baseValue * (1 + sum) : baseValue + sum;
}

}  // namespace game
