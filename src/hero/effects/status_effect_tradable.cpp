/*
 * Reads a status effect reward from content and checks that the effect it grants exists.
 */
#include "hero/effects/status_effect_tradable.h"

#include "engine/render/sprite.h"
#include "foundation/config/configs.h"
#include "hero/effects/status_effect.h"

namespace game {

void StatusEffectTradable::Describe(engine::Fields& fields) {
    fields.Required("effectUid", effectUid);
    fields.Required("icon", icon);
    fields.Required("label", label);
    // The one optional field: a reward without a description still loads.
    fields("description", description);
    fields.Required("duration", duration);
}

void StatusEffectTradable::Validate(engine::Problems& problems) {
    // Compares against the configured effects, so a mistyped uid is reported with the content.
    if (!Config<StatusEffectConfig>().GetStatusEffectByKey(effectUid))
        problems.Add("no effect has the uid " + effectUid);
}

}  // namespace game
