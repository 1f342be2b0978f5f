#pragma once

namespace game {

class MarketLotScriptableObject;

/// What the buy button of a talent info panel buys through.
class IEnhancementShop {
public:
    virtual ~IEnhancementShop() = default;
    virtual void Buy(const MarketLotScriptableObject& lot) = 0;
};

/// The level that the player holds of what the lot sells.
int LevelOf(const MarketLotScriptableObject& lot);
bool CanAffordNextLevel(const MarketLotScriptableObject& lot);
/// Pays for the next level and grants it. False when nothing was bought.
bool BuyNextLevel(const MarketLotScriptableObject& lot);

}  // namespace game
