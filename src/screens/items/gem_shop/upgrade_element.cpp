/*
 * Builds the cards on which a gem shop tab offers its lots and groups them under section headings.
 * A section adds one card per configured lot, each card fills itself from its lot on construction,
 * and a click passes that lot to the tab. Cards and their click handlers keep references to the
 * lot and the tab, so both must outlive them.
 */
#include "screens/items/gem_shop/upgrade_element.h"

#include <fmt/format.h>

#include "economy/shops/gem_shop_config.h"
#include "economy/shops/gem_shop_services.h"
#include "economy/trading/trader.h"
#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"
#include "screens/items/gem_shop/gem_store_tabs.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

namespace {

// A sale puts the reduced price first and strikes the base price through: 200 at 25 percent gives
// a coloured 150, then a struck 200. A percentage of zero or below gives the plain base price.
std::string PriceText(float base, float salePercent) {
    if (salePercent <= 0) return ToReadableFormat(base);
    const int sale = engine::RoundToInt(base * (1 - salePercent / 100));
    return fmt::format("<color=#045A39>{}</color> <s><size=80%>{}</s> ", ToReadableFormat(sale),
                       ToReadableFormat(base));
}

}  // namespace

// The amount is floored before the comparison, so 1.5 adds no suffix while 5 adds " x5".
std::string LotTitle(const MarketLot& lot) {
    const std::string name = lot.Description().Name;
    return engine::FloorToInt(lot.amount) > 1 ? name + " x" + ToReadableFormat(lot.amount) : name;
}

UpgradeElement::UpgradeElement(const MarketLot& lot, GemStoreTabBase& tab) : Lot(lot) {
    Load("UXML/upgrade");
    OnClick(&tab, [&lot, &tab] {
        tab.Select(lot);
        PlayClickSound();
    });
    UpdateData();
}

void UpgradeElement::UpdateData() {
    const int maxTier = Lot.acquiarable->GetMaxTier();
    Require("description")->Require("icon")->SetImage(Lot.acquiarable->GetSprite());
    Require<Label>("name-label")->SetText(LotTitle(Lot));
    Require<Label>("upgrade-level-label")->SetText(fmt::format("{}/{}", Lot.Tier, maxTier));
    Require("notification")->SetDisplay(Lot.showNotificationInConsumableShop);

    const Price price = Lot.GetCurrentPrice();
    // A card has room for one currency, so just the first entry is shown; an empty price has no
    // first entry to read.
    if (!price.empty()) {
        const auto& [currency, amount] = *price.begin();
        Require("price")->Require("icon")->SetImage(currency->GetSprite());
        Require<Label>("price-label")->SetText(PriceText(amount, Lot.salePercent));
    }

    // The test for a positive maximum keeps lots without tiers, whose maximum is -1, from counting
    // as maxed.
    const bool maxed = maxTier > 0 && Lot.Tier == maxTier;
    Require("upgrade")->EnableClass("maxed", maxed);
    // A maxed card is never marked unavailable too, whatever the player can spend.
    Require("upgrade")->EnableClass("unavailable", !maxed && !Trader::CanSpend(BaseGemShopService::SalePrice(Lot)));
}

UpgradeSection::UpgradeSection(const UpgradeSectionConfig& section, GemStoreTabBase& tab) {
    Load("UXML/upgrade-section");
    Require<Label>("section-name-label")->SetText(section.name);
    Require("section-icon")->SetImage(section.icon);
    CreateUpgrades(section, tab);
}

void UpgradeSection::CreateUpgrades(const UpgradeSectionConfig& section, GemStoreTabBase& tab) {
    Element* cards = Require("upgrades");
    if (section.upgrades.empty()) cards->Add<Label>("Will be in later patches", "soon-label");
    for (const MarketLot& lot : section.upgrades) cards->Add<UpgradeElement>(lot, tab);
}

}  // namespace game
