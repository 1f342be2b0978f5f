#pragma once

#include "engine/ui/ui.h"

namespace game {

class IEnhancementShop;
class MarketLotScriptableObject;
struct TradableDescription;

/// The detail box beside a tree or the sacrifice circle: one lot, its bonus now and next, and the button that buys it.
class TalentInfoPanel : public engine::Object {
public:
    TalentInfoPanel(engine::ui::Element& root, IEnhancementShop& shop);

    /// A lot still being upgraded (remainingTime above 0) cannot be bought again until it is done.
    void SetItem(const MarketLotScriptableObject& lot, int level, bool displayPriceOnButton, float remainingTime);
    void SetBuyable(bool buyable) { _btn->SetEnabled(buyable); }
    /// Enables the button if the next level of the lot on show can be paid for.
    void UpdateBuyable();

private:
    void Callback();
    void ShowBonuses(const TradableDescription& description, int level, int maxTier);
    void FillButton(int level, bool displayPrice);

    IEnhancementShop& _shop;
    engine::ui::Element *_btn, *_maxedBtn, *_icon, *_tierInfo, *_currentBonus, *_nextBonus, *_timeElement;
    engine::ui::Label *_nameLabel, *_descriptionLabel, *_lockHint, *_upgradeInfoLabel;
    const MarketLotScriptableObject* _marketLot = nullptr;
};

}  // namespace game
