/*
 * Reads the enhancing rules from content and checks that the fail-safe settings fit together.
 */
#include "economy/enhancing/enhance_config.h"

#include "economy/items/item.h"
#include "foundation/config/growth_rate.h"

namespace game {

void EnhanceConfig::Describe(engine::Fields& fields) {
    fields.Required("successChance", successChance);
    fields.Required("maxLevel", maxLevel);
    fields("canDowngradeOnFail", canDowngradeOnFail);
    fields("downgradeChance", downgradeChance);
    fields("canDestroyOnFail", canDestroyOnFail);
    fields("requireEnhanceStone", requireEnhanceStone);
    fields("upgradeItem", upgradeItem);
    fields("useDurability", useDurability);
    fields("repairItems", repairItems);
    fields("durabilityReduction", durabilityReduction);
    fields("failSafeItem", failSafeItem);
    fields("failSafeCost", failSafeCost);
    fields.Required("mainStatGrowthRate", mainStatGrowthRate);
    // The check comes after both fields are read, as it compares their values. Without a cost
    // curve the enhance station would compute a price of 0 for the fail-safe.
    fields.Check(!failSafeItem || failSafeCost, "a failSafeItem needs a failSafeCost");
}

}  // namespace game
