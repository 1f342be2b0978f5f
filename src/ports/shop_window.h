#pragma once

#include <vector>

namespace game {

class TradableBase;
struct MarketLot;

/// The window of a world shop: a component on the same object as its `Shop`.
class IShopWindow {
public:
    virtual ~IShopWindow() = default;

    /// The lots last for the whole run.
    virtual void AddToContainer(const std::vector<MarketLot>& stock) = 0;
    virtual void AddToSpendableContainer(const std::vector<TradableBase*>& shown) = 0;
    virtual void UpdateVisuals() = 0;
};

}  // namespace game
