#pragma once

#include "engine/ui/ui.h"

namespace game {

class MarketLotScriptableObject;

/// One lot of a tree: its icon and its level out of the maximum. It is named after the enhancement that it sells.
class TalentVisualElement : public engine::ui::Element {
public:
    explicit TalentVisualElement(const MarketLotScriptableObject& lot);

    const MarketLotScriptableObject& Lot() const { return _lot; }
    /// Reads the level and the prerequisites again.
    void UpdateUnlockStatus();
    bool CanBeRaised() const { return _isUpgradeable && _currentLevel < _maxLevel; }
    void SetSelected(bool selected) { EnableClass("selected", selected); }

private:
    const MarketLotScriptableObject& _lot;
    engine::ui::Label* _levelLabel;
    int _maxLevel;
    int _currentLevel = 0;
    bool _isUpgradeable = false;
};

}  // namespace game
