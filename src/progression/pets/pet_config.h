#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Prefab;
}

namespace game {

class AllTiersStatConfig;
class GrowthRate;
class PetUnlockItem;

/// One thing that the free egg can hold.
struct FreePetConfig {
    void Describe(engine::Fields& fields);

    float weight = 0;
    PetUnlockItem* pet = nullptr;
};

/// The rules that all pets share.
class PetConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// How many pets an account may own before it buys slots.
    int basePetSlots = 0;
    /// The experience for each level, and for each tier.
    game::GrowthRate* GrowthRate = nullptr;
    game::GrowthRate* TierGrowthRate = nullptr;
    /// The factor on a pet's stats, by its level.
    game::GrowthRate* LevelToStatRate = nullptr;
    int MaxLevel = 1, MaxTier = 1;
    /// The tier experience that a pet is worth as fodder, by its tier and by its level.
    game::GrowthRate* tierExpPerTier = nullptr;
    game::GrowthRate* tierExpPerLevel = nullptr;
    AllTiersStatConfig* StatRerollChance = nullptr;
    float freeEggTimeHours = 0;
    std::vector<FreePetConfig> freeEggPets;
    engine::Prefab* petTemplate = nullptr;
};

}  // namespace game
