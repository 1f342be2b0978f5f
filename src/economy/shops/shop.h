#pragma once

#include "economy/trading/market_lot.h"
#include "engine/scene/component.h"

namespace game {

class IShopWindow;

/// The stock and prices of a shop in the world. Its window is on the same object.
class Shop : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Does not test the lot's trigger: the window blocks locked lots.
    bool TryBuy(const MarketLot& lot);
    void UpdateStockTiers();
    void UpdateDiscount();
    void SetupUIContainer();

    MarketLotListConfig* stockConfig = nullptr;
    /// The amounts that the window shows at its top.
    std::vector<TradableBase*> spendableShown;
    bool applyRiVavorDiscount = false;
    /// The factor on every price.
    float discount = 1;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override { UpdateDiscount(); }
    void OnDisable() override;

    void TradableOnChange(TradableBase* tradable);
    void RefreshWindow();

    engine::Handle<IShopWindow> _shopUi;
    bool _started = false;
};

}  // namespace game
