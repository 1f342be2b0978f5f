#include "hero/spells/spell_data.h"

#include "engine/render/sprite.h"
#include "foundation/config/growth_rate.h"
#include "hero/spells/spell.h"

namespace game {

void SpellData::Describe(engine::Fields& f) {
    f.Required("spellName", spellName);
    f.Required("spellPrefab", spellPrefab);
    f("skillBtnId", skillBtnId);
    f.Required("icon", icon);
    f("ignoredByAuto", ignoredByAuto);
    f("isMagic", isMagic);
    f.Required("manaCost", manaCost);
    f.Required("cooldown", cooldown);
    f("baseValue", baseValue);
    f("percentDamage", percentDamage);
    f("duration", duration);
    f("range", range);
    f("speed", speed);
    f("maxTargets", maxTargets);
}

void SpellData::Validate(engine::Problems& problems) {
    if (spellPrefab->spellData != this) problems.Add("its template belongs to another spell");
}

float AtLevel(const GrowthRate* curve, int level) {
    return curve ? curve->GetGrowthValue(static_cast<float>(level)) : 0;
}

}  // namespace game
