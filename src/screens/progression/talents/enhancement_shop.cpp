/*
 * Prices and buys the next level of a lot by the level held now, which is the owned count rounded
 * down, so 2.7 is level 2.
 */
#include "screens/progression/talents/enhancement_shop.h"

#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"

namespace game {

int LevelOf(const MarketLotScriptableObject& lot) {
    return engine::FloorToInt(lot.acquiarable->GetCount());
}

bool CanAffordNextLevel(const MarketLotScriptableObject& lot) {
    return Trader::CanSpend(lot.CurrentPrice(LevelOf(lot)));
}

bool BuyNextLevel(const MarketLotScriptableObject& lot) {
    return Trader::TryBuy(lot.CurrentPrice(LevelOf(lot)), lot.Goods());
}

}  // namespace game
