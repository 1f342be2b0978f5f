#pragma once

#include "engine/ui/ui.h"

namespace game {

class ShopSlotBlocker;
struct MarketLot;

/// One offer of a market shop, with its level and a marker while it can be bought.
class ShopSlot : public engine::ui::Element {
public:
    explicit ShopSlot(const MarketLot& lot);

    void UpdateVisuals(float discount);
    bool IsBlocked() const;

    const MarketLot& Lot;

private:
    Element* _levelUpButton;
    engine::ui::Label* _label;
    ShopSlotBlocker* _blocker;
};

bool IsMaxed(const MarketLot& lot);
/// Not maxed, and its next price can be paid.
bool CanBuy(const MarketLot& lot, float discount);

}  // namespace game
