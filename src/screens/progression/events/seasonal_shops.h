#pragma once

#include <string>

#include "screens/items/market/shop_ui.h"

namespace game {

class CraftUIController;
class EasterShopUi;
class IAPLot;

/// An event's shop, with a line about the day's finds while it is open.
class SeasonalShopUi : public ShopUi {
public:
    void ShowUiWindow() override;
    void HideUiWindow() override;

protected:
    void Awake() override;
    virtual std::string CollectedTodayText() const = 0;

private:
    engine::ui::Element* _collectedToday = nullptr;
};

/// The summer shop, which leads on to the summer upgrades.
class SummerShopUI : public SeasonalShopUi {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<EasterShopUi> upgradesUI;

private:
    void RegisterCallbacks() override;
    void OnUpgradesButtonClick();
    std::string CollectedTodayText() const override { return "event ended"; }
};

/// The winter and harvest shops. With a bundle, it links to that in the gem shop while it can be bought.
class ChristmasTreeUI : public SeasonalShopUi {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;

    IAPLot* bundle = nullptr;

private:
    void RegisterCallbacks() override;
    void PackButtonClicked();
    std::string CollectedTodayText() const override { return "0/50"; }
};

/// The harvest keeper's window, which leads to the kitchen or the shop.
class HarvestNpcUI : public UIControllerBase {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<ChristmasTreeUI> shopUIController;
    engine::Handle<CraftUIController> craftUi;

private:
    void RegisterCallbacks() override;
};

}  // namespace game
