/*
 * Binds the shared pet rules to the named fields of their asset, then checks them against the tier
 * stats. Describe looks at the config's own values, while Validate needs the stats to be loaded as
 * well.
 */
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
    fields.Required("growthRate", GrowthRate);
    fields.Required("tierGrowthRate", TierGrowthRate);
    fields.Required("levelToStatRate", LevelToStatRate);
    fields("maxLevel", MaxLevel);
    fields("maxTier", MaxTier);
    fields.Required("tierExpPerTier", tierExpPerTier);
    fields.Required("tierExpPerLevel", tierExpPerLevel);
    fields.Required("statRerollChance", StatRerollChance);
    fields("freeEggTimeHours", freeEggTimeHours);
    fields("freeEggPets", freeEggPets);
    fields.Required("petTemplate", petTemplate);
    fields.Check(!freeEggPets.empty(), "the egg needs a pet to give");
}

void PetConfig::Validate(engine::Problems& problems) {
    // Goes through all tier stats and not just those in pet definitions, because a saved reroll is
    // found by guid alone. A pet can reach MaxTier, so its stats are asked for a value there.
    for (const TierStatScriptable* stat : TierStatScriptable::All()) {
        if (!stat->HasTier(MaxTier)) problems.Add(stat->Path() + " has no entry for the highest tier");
    }
}

}  // namespace game
