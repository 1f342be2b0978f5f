/*
 * Loads and checks one spell's tuning, and reads its curves so that a missing one counts as 0.
 */
#include "hero/spells/spell_data.h"

#include "engine/render/sprite.h"
#include "foundation/config/growth_rate.h"
#include "hero/spells/spell.h"

namespace game {

// Mana and cooldown curves are required; the other curves may stay null, which `AtLevel` allows
// for.
void SpellData::Describe(engine::Fields& fields) {
    fields.Required("spellName", spellName);
    fields.Required("spellPrefab", spellPrefab);
    fields("skillBtnId", skillBtnId);
    fields.Required("icon", icon);
    fields("ignoredByAuto", ignoredByAuto);
    fields("isMagic", isMagic);
    fields.Required("manaCost", manaCost);
    fields.Required("cooldown", cooldown);
    fields("baseValue", baseValue);
    fields("percentDamage", percentDamage);
    fields("duration", duration);
    fields("range", range);
    fields("speed", speed);
    fields("maxTargets", maxTargets);
}

void SpellData::Validate(engine::Problems& problems) {
    // The spell on the template reads its numbers through its own `spellData`, so a template
    // shared with another asset would cast with that asset's tuning.
    if (spellPrefab->spellData != this) problems.Add("its template belongs to another spell");
}

float AtLevel(const GrowthRate* curve, int level) {
    return curve ? curve->GetGrowthValue(static_cast<float>(level)) : 0;
}

}  // namespace game
