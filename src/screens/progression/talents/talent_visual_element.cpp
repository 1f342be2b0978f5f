/*
 * Builds a talent's icon and level caption, and stores on each refresh the level and lock state
 * that CanBeRaised reads. Until the first refresh the caption is empty and the talent counts as
 * one that cannot be raised.
 */
#include "screens/progression/talents/talent_visual_element.h"

#include <fmt/format.h>

#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "hero/enhancements/enhancement_config.h"
#include "screens/progression/talents/enhancement_shop.h"

namespace game {

TalentVisualElement::TalentVisualElement(const MarketLotScriptableObject& lot)
    : Element("talent-element"), _lot(lot), _maxLevel(lot.acquiarable->GetMaxTier()) {
    Add("selection");
    Add<engine::ui::Image>(lot.acquiarable->GetSprite(), "talent-icon");
    _levelLabel = Add<engine::ui::Label>("", "talent-level");

    // Null for a lot that sells something else, which then goes by its own name and lacks the
    // spell styling.
    const auto* enhancement = dynamic_cast<const EnhancementConfig*>(lot.acquiarable);
    SetName(enhancement ? enhancement->enchancementName : lot.acquiarable->GetName());
    EnableClass("active-talent", enhancement && enhancement->IsSpell());
}

void TalentVisualElement::UpdateUnlockStatus() {
    _currentLevel = LevelOf(_lot);
    _isUpgradeable = Trader::CheckPrerequisites(_lot);
    // Stays on until the maximum: on at 2/3, off at 3/3.
    EnableClass("unlearned-talent", _currentLevel < _maxLevel);
    EnableClass("unlockable-talent", _isUpgradeable);
    _levelLabel->SetText(fmt::format("{}/{}", _currentLevel, _maxLevel));
}

}  // namespace game
