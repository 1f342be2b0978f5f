#pragma once

#include <vector>

#include "engine/ui/ui.h"

namespace game {

class MarketLotScriptableObject;
class TalentVisualElement;

/// A tree's talents in columns by tier, each joined by a line to its prerequisites. It keeps the selection.
class TalentTreeVisualElement : public engine::ui::Element {
public:
    explicit TalentTreeVisualElement(const std::vector<MarketLotScriptableObject*>& lots);

    engine::Event<const MarketLotScriptableObject&> OnTalentSelected;

    void UpdateUnlockStatus();
    /// Selects and scrolls to the first talent that can still be raised. With none, selects the first of all.
    void SelectFirstUnlocked();
    /// Does nothing for a lot of another tree.
    void SelectTalent(const MarketLotScriptableObject& lot);
    /// Null for a lot of another tree.
    TalentVisualElement* TalentOf(const MarketLotScriptableObject& lot) const;

private:
    void OnTalentClicked(const MarketLotScriptableObject& lot);
    void DrawConnections();
    void CreateStraightConnectionLine(TalentVisualElement& dependent, TalentVisualElement& prerequisite);
    /// Where a line meets the talent, just inside its left or right edge, relative to the tree; (0, 0) if unplaced.
    engine::Vec2 GetButtonEdgePosition(TalentVisualElement& talent, bool rightEdge);
    void CenterTalentInScrollView(TalentVisualElement& talent);

    Element *_lineContainer, *_buttonContainer;
    /// In the order of the tree's lots.
    std::vector<TalentVisualElement*> _talents;
};

}  // namespace game
