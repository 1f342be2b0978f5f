/*
 * Reads the gem shop's lots, its upgrade sections and the daily card's rewards from content. Only
 * the name of a section is read as required.
 */
#include "economy/shops/gem_shop_config.h"

#include "engine/render/sprite.h"

namespace game {

void UpgradeSectionConfig::Describe(engine::Fields& fields) {
    fields.Required("name", name);
    fields("icon", icon);
    fields("upgrades", upgrades);
}

void GemShopConfig::Describe(engine::Fields& fields) {
    fields("groceryLots", GroceryLots);
    fields("sections", UpgradeSections);
}

void DailyGemCardConfig::Describe(engine::Fields& fields) {
    fields("rewards", rewards);
}

}  // namespace game
