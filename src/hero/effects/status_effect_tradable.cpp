#include "hero/effects/status_effect_tradable.h"

#include "engine/render/sprite.h"
#include "foundation/config/configs.h"
#include "hero/effects/status_effect.h"

namespace game {

void StatusEffectTradable::Describe(engine::Fields& f) {
    f.Required("effectUid", effectUid);
    f.Required("icon", icon);
    f.Required("label", label);
    f("description", description);
    f.Required("duration", duration);
}

void StatusEffectTradable::Validate(engine::Problems& problems) {
    if (!Config<StatusEffectConfig>().GetStatusEffectByKey(effectUid))
        problems.Add("no effect has the uid " + effectUid);
}

}  // namespace game
