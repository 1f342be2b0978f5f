/*
 * Keeps one lot selected in a pane while its cards are rebuilt. Each `UpdateData` clears the
 * cards, adds new ones and calls `Reselect`, so the selection is remembered as a lot and not as a
 * card. `Select` moves the focus and fills the info panel; a purchase goes to the service that the
 * tab names.
 */
#include "screens/items/gem_shop/gem_store_tabs.h"

#include "economy/shops/gem_shop_config.h"
#include "economy/shops/gem_shop_services.h"
#include "engine/ui/ui.h"
#include "screens/items/gem_shop/upgrade_element.h"

namespace game {

using engine::ui::Element;

void GemStoreTabBase::CustomAwake() {
    Element* shop = RequireComponent<engine::ui::UIDocument>().Root();
    Root = shop->Require(engine::ui::ByKey(PanelViewDataKey(), "nav-panel"));
    _upgradeInfo = std::make_unique<UpgradeInfo>(*Root->Require("info-panel"), *this);
}

void GemStoreTabBase::Select(const MarketLot& lot) {
    // The earlier card may be gone after a rebuild, hence the test.
    if (UpgradeElement* previous = GetElement(CurrentSelection)) previous->Focus(false);
    CurrentSelection = &lot;
    if (UpgradeElement* card = GetElement(&lot)) card->Focus(true);
    _upgradeInfo->SetItem(lot);
    _upgradeInfo->CardFlip();
}

UpgradeElement* GemStoreTabBase::GetElement(const MarketLot* lot) const {
    for (UpgradeElement* card : Root->QAll<UpgradeElement>()) {
        // Compares addresses, so an equal copy of a lot does not match.
        if (&card->Lot == lot) return card;
    }
    return nullptr;
}

bool GemStoreTabBase::TryBuy(const MarketLot& lot) const {
    return Shop() && Shop()->TryBuy(lot);
}

void GemStoreTabBase::Reselect() {
    // The remembered lot is read again here, after the new data has come, so it must still exist.
    // With no selection yet and an empty pane, nothing is selected.
    if (CurrentSelection) {
        Select(*CurrentSelection);
    } else if (const auto* first = Root->Q<UpgradeElement>()) {
        Select(first->Lot);
    }
}

BaseGemShopService* GroceryTab::Shop() const {
    return GroceryStoreService::Instance;
}

void GroceryTab::UpdateData(const std::vector<MarketLot>& lots) {
    Element* stock = Root->Require("stock");
    stock->Clear();
    for (const MarketLot& lot : lots) stock->Add<UpgradeElement>(lot, *this)->RemoveBought(true);
    Reselect();
}

BaseGemShopService* UpgradesTab::Shop() const {
    return UpgradeShopService::Instance;
}

void UpgradesTab::UpdateData(const std::vector<UpgradeSectionConfig>& sections) {
    Element* container = Root->Require<engine::ui::ScrollView>();
    container->Clear();
    for (const UpgradeSectionConfig& section : sections) container->Add<UpgradeSection>(section, *this);
    Reselect();
}

}  // namespace game
