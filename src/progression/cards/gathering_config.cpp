/*
 * Loads gathering nodes, refuses Combat as their skill, and fills the large card.
 */
#include "progression/cards/gathering_config.h"

#include "economy/loot/loot_drop.h"
#include "foundation/enums.h"

namespace game {

void GatheringConfig::Describe(engine::Fields& fields) {
    CollectableCard::Describe(fields);
    fields.Required("skill", skill);
    fields("minToolTier", minToolTier);
    fields("health", health);
    fields("dropTable", dropTable);
    fields.Check(skill != SkillName::Combat, "a node's skill is Mining or Woodcutting");
}

BigCardStats GatheringConfig::GetBigCardStats() const {
    // Only these two numbers apply to a node; the combat stats keep their default of 0.
    return {.Durability = static_cast<float>(health), .MinToolTier = static_cast<float>(minToolTier)};
}

}  // namespace game
