#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui.h"
#include "screens/progression/talents/enhancement_shop.h"

namespace game {

class TalentInfoPanel;

/// The bonfire window's circle of offerings. The layout places them, each naming its lot in `data-lot`.
class SacrificeUI : public engine::Component, public IEnhancementShop {
public:
    SacrificeUI();
    ~SacrificeUI() override;

    void Select(const MarketLotScriptableObject& lot);
    void Buy(const MarketLotScriptableObject& lot) override;

private:
    struct Offering {
        engine::ui::Element* element;
        const MarketLotScriptableObject* lot;
    };

    void Awake() override;
    void Start() override;
    void SetUnlockStatus();
    void PlayMarker();

    std::vector<Offering> _enhancements;
    engine::ui::Element* _selection = nullptr;
    std::unique_ptr<TalentInfoPanel> _talentInfoPanel;
    const MarketLotScriptableObject* _selected = nullptr;
};

}  // namespace game
