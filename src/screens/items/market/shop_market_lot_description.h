#pragma once

#include "engine/ui/ui.h"

namespace game {

class Shop;
struct MarketLot;

/// Describes a market shop's chosen offer, with the price that the shop would charge now and the button that buys it.
class ShopMarketLotDescription : public engine::Object {
public:
    ShopMarketLotDescription(engine::ui::Element& windowRoot, Shop& shop);

    void Select(const MarketLot& lot);
    void Hide() { _panel.SetVisible(false); }
    void UpdateVisuals();

private:
    void ShowTexts(const MarketLot& lot);
    void ShowPrice(const MarketLot& lot);
    void SetElementsDisplayState(const MarketLot& lot);

    engine::ui::Element& _panel;
    Shop& _shop;
    const MarketLot* _selectedLot = nullptr;
};

}  // namespace game
