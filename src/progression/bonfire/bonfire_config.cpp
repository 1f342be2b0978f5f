/*
 * Ties the bonfire's rules to their names in the asset, with the five curves required and the
 * three lists not.
 */
#include "progression/bonfire/bonfire_config.h"

#include "foundation/config/growth_rate.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/bonfire/bonfire_bonus.h"

namespace game {

void BonfireConfig::Describe(engine::Fields& fields) {
    fields("requiredItems", requiredItems);
    // BonfireFuelBurner reads the curves without a null test, so each must be set.
    fields.Required("minBurnRatePerTier", minBurnRatePerTier);
    fields.Required("maxBurnRatePerTier", maxBurnRatePerTier);
    fields.Required("rateFuelConsumption", rateFuelConsumption);
    fields.Required("minFuelPerTierConsumption", minFuelPerTierConsumption);
    fields.Required("ashT1Chance", ashT1Chance);
    fields("tierEnhancements", tierEnhancements);
    fields("bonuses", bonuses);
}

}  // namespace game
