#pragma once

#include <string>

#include "screens/items/market/shop_ui.h"

namespace game {

class TradableBase;

/// A shop of an event's upgrades, which can all be refunded. Closing it leads back to the window that it came from.
class EasterShopUi : public ShopUi {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<UIControllerBase> closeCallback;

private:
    void RegisterCallbacks() override;
    void CloseButtonCallback() override;
    void ResetUpgradesClick();
};

/// Sells a few event tickets a day for gems, at rising prices.
class BuyTicketUI : public UIControllerBase {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;

    engine::Handle<UIControllerBase> closeCallback;
    TradableBase* gems = nullptr;
    TradableBase* ticket = nullptr;

private:
    void RegisterCallbacks() override;
    void CloseButtonCallback() override;
    void OnBuy();
    void UpdatePrices();
};

/// The Easter keeper's window: the way into the level for a ticket, and to the two shops.
class EasterInteractableUi : public UIControllerBase {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;

    /// The event's level.
    std::string scene;
    engine::Handle<EasterShopUi> shopUIController;
    engine::Handle<BuyTicketUI> buyTicketUI;

private:
    void RegisterCallbacks() override;
    void UpdateVariables();
    void Ascend();
};

}  // namespace game
