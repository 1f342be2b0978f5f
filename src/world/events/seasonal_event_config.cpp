/*
 * Lists a seasonal event's settings for the engine's field system, with the loot item and its
 * growth rate as required ones.
 */
#include "world/events/seasonal_event_config.h"

#include "economy/items/item.h"
#include "foundation/config/growth_rate.h"

namespace game {

void SeasonalEventConfig::Describe(engine::Fields& fields) {
    fields.Required("loot", loot);
    fields("lootPerDay", lootPerDay);
    fields.Required("lootGrowthRate", lootGrowthRate);
    fields("minimumLevel", minimumLevel);
    fields("active", active);
}

}  // namespace game
