#include "progression/pets/pet_config.h"

#include "economy/items/pet_items.h"
#include "engine/scene/prefab.h"
#include "foundation/config/growth_rate.h"
#include "progression/pets/pet_reroller.h"
#include "progression/pets/tier_stat_scriptable.h"

namespace game {

void FreePetConfig::Describe(engine::Fields& fields) {
    fields("weight", weight);
    fields.Required("pet", pet);
}

void PetConfig::Describe(engine::Fields& fields) {
    fields("basePetSlots", basePetSlots);
    fields.Required("growthRate", growthRate);
    fields.Required("tierGrowthRate", tierGrowthRate);
    fields.Required("levelToStatRate", levelToStatRate);
    fields("maxLevel", maxLevel);
    fields("maxTier", maxTier);
    fields.Required("tierExpPerTier", tierExpPerTier);
    fields.Required("tierExpPerLevel", tierExpPerLevel);
    fields.Required("statRerollChance", statRerollChance);
    fields("freeEggTimeHours", freeEggTimeHours);
    fields("freeEggPets", freeEggPets);
    fields.Required("petTemplate", petTemplate);
    fields.Check(!freeEggPets.empty(), "the egg needs a pet to give");
}

void PetConfig::Validate(engine::Problems& problems) {
    for (const TierStatScriptable* stat : TierStatScriptable::All()) {
        if (!stat->HasTier(maxTier)) problems.Add(stat->Path() + " has no entry for the highest tier");
    }
}

}  // namespace game
