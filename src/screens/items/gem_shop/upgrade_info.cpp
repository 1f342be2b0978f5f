/*
 * Fills the detail panel from the lot selected in a tab and forwards a click on the buy button to
 * that tab. SetItem stores a pointer to the lot before drawing it, and Callback reads the pointer
 * on a later click, so the lot must stay alive while it is selected. Before the first SetItem a
 * click does nothing.
 */
#include "screens/items/gem_shop/upgrade_info.h"

#include <fmt/format.h>

#include "economy/shops/gem_shop_services.h"
#include "economy/trading/trader.h"
#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/gem_shop/gem_store_tabs.h"
#include "screens/items/gem_shop/upgrade_element.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

UpgradeInfo::UpgradeInfo(Element& panel, GemStoreTabBase& tab) : _root(panel), _tab(tab) {
    _root.Require("buy-btn")->OnClick(this, &UpgradeInfo::Callback);
}

void UpgradeInfo::SetItem(const MarketLot& lot) {
    _marketLot = &lot;
    _root.Require("icon-deco")->Require("icon")->SetImage(lot.acquiarable->GetSprite());
    _root.Require<Label>("name")->SetText(LotTitle(lot));
    _root.Require<Label>("description")->SetText(lot.Description().Text);
    ShowTiers(lot);
    ShowPrice(lot);
}

void UpgradeInfo::ShowTiers(const MarketLot& lot) {
    const int maxTier = lot.acquiarable->GetMaxTier();
    Element* tiers = _root.Require("tier-info");
    // A maximum of -1 marks a lot without tiers; its tier row is hidden, though the labels inside
    // are still written.
    tiers->SetDisplay(maxTier != -1);
    tiers->Require<Label>("upgrade-info-label")->SetText(fmt::format("Upgrade {}/{}", lot.Tier, maxTier));
    const std::vector<StatDescription> stats = lot.Description().StatDescriptions;
    // Only the first stat fits the row, and a default one stands in when the lot describes none.
    const StatDescription stat = stats.empty() ? StatDescription{} : stats.front();
    tiers->Require("current-bonus")->Require<Label>("text")->SetText(stat.Value);
    // Tier 3 of 5 shows the value of the next level, while 5 of 5 shows "Maxed".
    tiers->Require("next-bonus")->Require<Label>("text")->SetText(lot.Tier < maxTier ? stat.NextLevelValue : "Maxed");
}

void UpgradeInfo::ShowPrice(const MarketLot& lot) {
    const int maxTier = lot.acquiarable->GetMaxTier();
    // Exactly one of the two buttons is visible: tier 5 of 5 swaps the buy button for the maxed
    // one, and a lot without tiers stays on sale.
    const bool forSale = maxTier == -1 || lot.Tier < maxTier;
    Element* button = _root.Require("buy-btn");
    button->SetDisplay(forSale);
    _root.Require("maxed-btn")->SetDisplay(!forSale);

    const Price price = BaseGemShopService::SalePrice(lot);
    if (price.empty()) return;
    const auto& [currency, amount] = *price.begin();
    button->Require("icon")->SetImage(currency->GetSprite());
    button->Require<Label>()->SetText(StringExtensions::ToReadableFormat(amount));
    button->EnableClass("unavailable", !Trader::CanSpend(price));
}

void UpgradeInfo::Callback() {
    // The sound plays only if the tab reports that the purchase went through.
    if (_marketLot && _tab.TryBuy(*_marketLot)) PlayClickSound();
}

}  // namespace game
