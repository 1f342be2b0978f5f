#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/scenes/preseter.h"
#include "ports/gem_shop_tabs.h"
#include "screens/items/gem_shop/upgrade_info.h"

namespace game {

class BaseGemShopService;
class UpgradeElement;

/// Drives a pane of the gem shop that sells for gems: a card for each lot, and a panel for the selected one. It sits on
/// the object of the shop's `UIDocument`.
class GemStoreTabBase : public engine::Component, public IPreseter {
public:
    void CustomAwake() override;

    void Select(const MarketLot& lot);
    /// Null when the pane has no card for that very lot.
    UpgradeElement* GetElement(const MarketLot* lot) const;
    bool TryBuy(const MarketLot& lot) const;

protected:
    /// Null for a tab that sells nothing.
    virtual BaseGemShopService* Shop() const = 0;
    virtual std::string_view PanelViewDataKey() const = 0;
    /// After a rebuild: selects the same lot again, or the first one.
    void Reselect();

    engine::ui::Element* Root = nullptr;

private:
    std::unique_ptr<UpgradeInfo> _upgradeInfo;
    const MarketLot* CurrentSelection = nullptr;
};

/// The consumables, in one grid.
class GroceryTab : public GemStoreTabBase, public IGroceryTab {
public:
    void UpdateData(const std::vector<MarketLot>& lots) override;

private:
    BaseGemShopService* Shop() const override;
    std::string_view PanelViewDataKey() const override { return "grocery-store"; }
};

/// The account's upgrades, in named sections.
class UpgradesTab : public GemStoreTabBase, public IUpgradesTab {
public:
    void UpdateData(const std::vector<UpgradeSectionConfig>& sections) override;

private:
    BaseGemShopService* Shop() const override;
    std::string_view PanelViewDataKey() const override { return "upgrades"; }
};

/// The pane for cosmetics priced in gems. No shop stocks it: skins are sold in bundles.
class CosmeticsTab : public GemStoreTabBase {
private:
    BaseGemShopService* Shop() const override { return nullptr; }
    std::string_view PanelViewDataKey() const override { return "cosmetics"; }
};

}  // namespace game
