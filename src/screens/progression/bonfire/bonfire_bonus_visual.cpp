/*
 * Builds the row of a heat bonus from its icon, its texts and the heat it needs. That heat is
 * copied, so Update can compare against it without going back to the bonus.
 */
#include "screens/progression/bonfire/bonfire_bonus_visual.h"

#include "engine/core/number_format.h"
#include "progression/bonfire/bonfire_bonus.h"

namespace game {

using engine::ui::Label;

BonfireBonusVisual::BonfireBonusVisual(const BonfireBonus& bonus)
    : Element("bonus"), _heatRequired(bonus.requiredHeat) {
    Add<engine::ui::Image>(bonus.Icon, "bonus-icon");
    Element* description = Add("bonus-description");
    description->Add<Label>(bonus.BonusName, "bonus-text-name");
    description->Add<Label>(bonus.Description, "bonus-text-description");
    Element* cost = Add("bonus-cost");
    cost->Add<Label>(engine::format::Shortest(_heatRequired) + " Heat", "bonus-text-cost");
    // Both words are in the row from the start; Update only toggles the row's "active" class,
    // which leaves the choice between them to the styles.
    cost->Add<Label>("Active", "bonus-cost-active");
    cost->Add<Label>("Inactive", "bonus-cost-inactive");
}

}  // namespace game
