#include "world/events/seasonal_event_config.h"

#include "economy/items/item.h"
#include "foundation/config/growth_rate.h"

namespace game {

void SeasonalEventConfig::Describe(engine::Fields& f) {
    f.Required("loot", loot);
    f("lootPerDay", lootPerDay);
    f.Required("lootGrowthRate", lootGrowthRate);
    f("minimumLevel", minimumLevel);
    f("active", active);
}

}  // namespace game
