#include "economy/enhancing/enhance_config.h"

#include "economy/items/item.h"
#include "foundation/config/growth_rate.h"

namespace game {

void EnhanceConfig::Describe(engine::Fields& f) {
    f.Required("successChance", successChance);
    f.Required("maxLevel", maxLevel);
    f("canDowngradeOnFail", canDowngradeOnFail);
    f("downgradeChance", downgradeChance);
    f("canDestroyOnFail", canDestroyOnFail);
    f("requireEnhanceStone", requireEnhanceStone);
    f("upgradeItem", upgradeItem);
    f("useDurability", useDurability);
    f("repairItems", repairItems);
    f("durabilityReduction", durabilityReduction);
    f("failSafeItem", failSafeItem);
    f("failSafeCost", failSafeCost);
    f.Required("mainStatGrowthRate", mainStatGrowthRate);
    f.Check(!failSafeItem || failSafeCost, "a failSafeItem needs a failSafeCost");
}

}  // namespace game
