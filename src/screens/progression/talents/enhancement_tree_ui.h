#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/ui.h"
#include "screens/progression/talents/enhancement_shop.h"

namespace game {

class TalentInfoPanel;
class TalentTreeScriptableObject;
class TalentTreeVisualElement;

/// Shows one tree in a tab or a navigation pane of a window, and sells its lots.
class EnhancementTreeUI : public engine::Component, public IEnhancementShop {
public:
    EnhancementTreeUI();
    ~EnhancementTreeUI() override;
    void Describe(engine::Fields& fields) override;

    const std::string& TabName() const { return tabName; }
    void SetTree(const TalentTreeScriptableObject& tree);
    void Select(const MarketLotScriptableObject& lot);
    void Buy(const MarketLotScriptableObject& lot) override;
    /// Refreshes the talents and selects the first that can still be raised.
    void UpdateVisuals();

    engine::Handle<engine::ui::UIDocument> uiDocument;
    bool isTab = true;
    /// The name of the tab, or the key of the pane.
    std::string tabName;
    bool displayPriceOnButton = false;

private:
    void Awake() override;
    void Start() override;
    engine::Routine UpdateTimers();

    engine::ui::Tab* _tab = nullptr;
    engine::ui::Element* _talentTreeContainer = nullptr;
    std::unique_ptr<TalentInfoPanel> _talentInfoPanel;
    engine::Handle<TalentTreeVisualElement> _talentTree;
};

}  // namespace game
