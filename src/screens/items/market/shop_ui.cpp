/*
 * Runs a shop window: it builds slots for the stock and counters for the spendables, then
 * refreshes them when levels, amounts or the discount change. Refreshes are dropped while the
 * window is closed, and opening it runs one. A click on an unblocked slot marks that slot and
 * hands its lot to the description panel. The two pointer lists mirror the children of the
 * containers, so a rebuild empties both together.
 */
#include "screens/items/market/shop_ui.h"

#include "economy/shops/purchasing_service.h"
#include "economy/shops/shop.h"
#include "economy/stats/stats_manager.h"
#include "economy/trading/market_lot.h"
#include "engine/core/number_format.h"
#include "screens/items/gem_shop_link.h"
#include "screens/items/market/shop_market_lot_description.h"
#include "screens/items/market/shop_slot.h"
#include "screens/items/market/spendable_slot.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

ShopUi::ShopUi() = default;

// Defined here because the unique_ptr needs the full type of the description to destroy it, and
// the header only declares that type.
ShopUi::~ShopUi() = default;

void ShopUi::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields("shopName", shopName);
}

void ShopUi::Awake() {
    UIControllerBase::Awake();
    _shop = &RequireComponent<Shop>();
    _descriptionContainer = std::make_unique<ShopMarketLotDescription>(*Root, *_shop);
    // An empty shopName leaves the layout's own title in place.
    if (auto* title = Root->Q<Label>("ShopName"); title && !shopName.empty()) title->SetText(shopName);
}

void ShopUi::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    // Set before the refresh, which returns at once while this is false.
    _open = true;
    UpdateVisuals();
}

void ShopUi::HideUiWindow() {
    _open = false;
    UIControllerBase::HideUiWindow();
    // The description is made in Awake, so a hide that comes earlier has none to close.
    if (_descriptionContainer) _descriptionContainer->Hide();
    for (ShopSlot* slot : _slots) slot->RemoveClass("selected");
}

void ShopUi::AddToContainer(const std::vector<MarketLot>& stock) {
    const std::vector<Element*> containers = Root->QAll("MarketplaceContainer");
    for (Element* container : containers) container->Clear();
    _slots.clear();
    for (const MarketLot& lot : stock) {
        // A tabId without a container of its own falls back to the first. With three containers, 0
        // to 2 are used as they are, while -1 and 3 both lead to container 0. As soon as there is
        // stock, the layout must have at least one container, or at() throws.
        const bool hasTab = lot.tabId >= 0 && lot.tabId < std::ssize(containers);
        ShopSlot* slot = _slots.emplace_back(containers.at(hasTab ? lot.tabId : 0)->Add<ShopSlot>(lot));
        slot->OnClick(this, [this, slot] {
            // Tested at the click, not when the slot is built, because a refresh can lift the
            // block later.
            if (!slot->IsBlocked()) SelectLot(slot->Lot);
        });
    }
}

void ShopUi::AddToSpendableContainer(const std::vector<TradableBase*>& shown) {
    Element* container = Root->Require("SpendableContainer");
    container->Clear();
    _spendableSlots.clear();
    for (const TradableBase* tradable : shown)
        _spendableSlots.push_back(container->Add<SpendableSlot>(*tradable, true));
    SpendableConfiguredCallback(*container);
}

void ShopUi::SelectLot(const MarketLot& lot) {
    PlayClickSound();
    // Compares addresses, not contents, so the lot must be the very object that a slot was built
    // from.
    for (ShopSlot* slot : _slots) slot->EnableClass("selected", &slot->Lot == &lot);
    _descriptionContainer->Select(lot);
}

void ShopUi::UpdateVisuals() {
    // Every coin picked up asks for this; a closed window catches up when it opens.
    if (!_open) return;
    _shownDiscount = _shop->discount;
    for (ShopSlot* slot : _slots) slot->UpdateVisuals(_shownDiscount);
    for (SpendableSlot* counter : _spendableSlots) counter->UpdateVisuals();
    _descriptionContainer->UpdateVisuals();
}

void ShopUi::LateUpdate() {
    // A new discount is noticed here by comparing it with the one last drawn, so whoever changes
    // it need not ask for a refresh.
    if (_open && _shop->discount != _shownDiscount) UpdateVisuals();
}

void RiVavorShopUI::RegisterCallbacks() {
    ShopUi::RegisterCallbacks();
    Root->Require("upgrades-btn")->OnClick(this, [] { OpenGemShop("upgrades"); });
}

void RiVavorShopUI::ShowUiWindow() {
    ShopUi::ShowUiWindow();
    Root->Require("Discount")->SetDisplay(StatsManager::GetValue(AccountStat::RiVavorDiscountPerDay) > 0);
}

void RiVavorShopUI::UpdateVisuals() {
    ShopUi::UpdateVisuals();
    // The rate is a fraction: 0.25 becomes 25 before it is formatted.
    const float percent = PurchasingService::Instance->DiscountRate() * 100;
    Root->Require("Discount")->Require<Label>("value")->SetText(engine::format::Grouped(percent) + "%");
}

}  // namespace game
