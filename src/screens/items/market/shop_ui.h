#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ports/shop_window.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class Shop;
class ShopMarketLotDescription;
class ShopSlot;
class SpendableSlot;

/// The window of a market shop: its offers, the amounts that they cost in, and the chosen offer's description.
/// The `Shop` on the same object fills it and does the trading. "UXML/Items/Market" has the elements that it needs.
class ShopUi : public UIControllerBase, public IShopWindow {
public:
    ShopUi();
    ~ShopUi() override;

    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;
    void HideUiWindow() override;

    void AddToContainer(const std::vector<MarketLot>& stock) override;
    void AddToSpendableContainer(const std::vector<TradableBase*>& shown) override;
    void UpdateVisuals() override;

    std::string shopName;

protected:
    void Awake() override;
    /// Runs after the counters have been rebuilt.
    virtual void SpendableConfiguredCallback(engine::ui::Element& /*container*/) {}

private:
    void LateUpdate() override;
    void SelectLot(const MarketLot& lot);

    engine::Handle<Shop> _shop;
    std::unique_ptr<ShopMarketLotDescription> _descriptionContainer;
    std::vector<ShopSlot*> _slots;
    std::vector<SpendableSlot*> _spendableSlots;
    float _shownDiscount = 1;
    bool _open = false;
};

/// The librarian's shop, which also shows the discount that has built up since the last purchase.
class RiVavorShopUI : public ShopUi {
public:
    void ShowUiWindow() override;
    void UpdateVisuals() override;

private:
    void RegisterCallbacks() override;
};

}  // namespace game
