/*
 * Keeps bonuses in step with the heat: ActiveBonuses picks those that change, and Apply or Remove
 * sets the flag, raises the event and then runs the kind's own hook.
 */
#include "progression/bonfire/bonfire_bonus.h"

#include "engine/render/sprite.h"
#include "progression/contains.h"

namespace game {

void BonfireBonus::Describe(engine::Fields& fields) {
    fields("requiredHeat", requiredHeat);
    fields("icon", Icon);
    fields("bonusName", BonusName);
    fields("description", Description);
}

void BonfireBonus::Apply() {
    _isActive = true;
    OnActivated.Raise();
    OnApply();
}

void BonfireBonus::Remove() {
    _isActive = false;
    OnDeactivated.Raise();
    OnRemove();
}

void ActiveBonuses::Update(const std::vector<BonfireBonus*>& bonuses, float heat, bool force) {
    for (BonfireBonus* bonus : bonuses) {
        const bool earned = heat >= bonus->requiredHeat;
        // Erasing first lets a forced pass apply the bonus again below, and bonuses not in this
        // list are not removed.
        if ((force || !earned) && std::erase(_active, bonus) > 0) bonus->Remove();
        if (earned && !Contains(_active, bonus)) {
            _active.push_back(bonus);
            bonus->Apply();
        }
    }
}

}  // namespace game
