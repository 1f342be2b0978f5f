/*
 * Binds the table of base values to its field in the asset.
 */
#include "economy/stats/base_stats_collection.h"

#include "engine/core/fields.h"

namespace game {

void BaseStatsCollection::Describe(engine::Fields& fields) {
    fields("stats", stats);
}

}  // namespace game
