#pragma once

#include <array>

#include "engine/core/enum_names.h"

namespace game {

NAMED_ENUM(PetPerkBuffType, FollowRadius, FlySpeed, PickupRadius, CollectCooldown, OrbitSpeed, BonusExp, None,
           AutoPickup);

/// The sums of a pet's applied perks, by what they change.
class PetBuffStorage {
public:
    void AddBuff(PetPerkBuffType type, float value);
    /// A sum that falls to 0 or below is forgotten.
    void RemoveBuff(PetPerkBuffType type, float value);
    /// The base plus the sum or, with `multiply`, the base times one plus the sum.
    float CalculateModifiedValue(float baseValue, PetPerkBuffType type, bool multiply = false) const;
    void Clear() { _buffs = {}; }

private:
    std::array<float, static_cast<std::size_t>(PetPerkBuffType::AutoPickup) + 1> _buffs{};
};

}  // namespace game
