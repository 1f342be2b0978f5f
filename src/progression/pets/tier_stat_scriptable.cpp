/*
 * Finds pet stats among the assets of one resource folder and sizes a stat for a tier and level.
 * The tier's entry supplies the stat, its type and its base size, and the pet config's growth rate
 * scales that size by level. The config is read through `PetService::Instance`, so that service
 * must exist before a stat is sized.
 */
#include "progression/pets/tier_stat_scriptable.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "foundation/config/growth_rate.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_service.h"

namespace game {

std::vector<TierStatScriptable*> TierStatScriptable::All() {
    return engine::Resources::LoadAll<TierStatScriptable>("Prefabs/Pets/!Config");
}

TierStatScriptable* TierStatScriptable::Find(const std::string& guid) {
    for (TierStatScriptable* stat : All()) {
        if (stat->guid == guid) return stat;
    }
    return nullptr;
}

void TierStatScriptable::Describe(engine::Fields& fields) {
    fields.Required("guid", guid);
    fields("minTier", minTier);
    fields("modification", modification);
    fields.Check(!modification.empty(), "it needs an entry for each tier");
}

const StatModification& TierStatScriptable::GetModificationForTier(int tier) const {
    if (!HasTier(tier)) throw std::out_of_range(fmt::format("Tier {} is out of range for stat {}.", tier, AssetName()));
    // With `minTier` 3 and two entries, tier 3 reads index 0, tier 4 reads index 1, and tier 5 has
    // already thrown.
    return modification[tier - minTier];
}

StatModification TierStatScriptable::GetStatForTierAndLevel(int tier, int level) const {
    const StatModification& entry = GetModificationForTier(tier);
    const float factor = PetService::Instance->Config().LevelToStatRate->GetGrowthValue(static_cast<float>(level));
    // Only the value is scaled: an entry of 10 at a rate of 1.5 gives 15.
    return {.Stat = entry.Stat, .ModificationType = entry.ModificationType, .BaseValue = entry.GetValue() * factor};
}

}  // namespace game
