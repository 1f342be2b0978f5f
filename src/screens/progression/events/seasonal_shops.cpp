/*
 * Adds to the common shop window what the seasonal events need: a line about the day's finds, a
 * way to the upgrades, and a button for a bundle in the gem shop. SeasonalShopUi shows and hides
 * the line, and its subclasses supply the text through CollectedTodayText. The harvest keeper's
 * window sells nothing itself and just opens the kitchen or the shop.
 */
#include "screens/progression/events/seasonal_shops.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "foundation/save/player_data_storage_service.h"
#include "online/store/iap_lot.h"
#include "screens/items/crafting/craft_ui_controller.h"
#include "screens/items/gem_shop_link.h"
#include "screens/progression/events/easter_windows.h"
#include "screens/progression/events/window_link.h"

namespace game {

void SeasonalShopUi::Awake() {
    ShopUi::Awake();
    _collectedToday = Root->Require("collectedToday");
}

// Needs Awake to have run, since that finds the line. The text is asked for at each opening, so a
// subclass may change it between two visits.
void SeasonalShopUi::ShowUiWindow() {
    ShopUi::ShowUiWindow();
    _collectedToday->SetDisplay(true);
    _collectedToday->Require<engine::ui::Label>("todaytotal")->SetText(CollectedTodayText());
}

void SeasonalShopUi::HideUiWindow() {
    ShopUi::HideUiWindow();
    // The check lets the window be hidden before Awake has found the line.
    if (_collectedToday) _collectedToday->SetDisplay(false);
}

void SummerShopUI::Describe(engine::Fields& fields) {
    SeasonalShopUi::Describe(fields);
    fields.Required("upgradesUI", upgradesUI);
}

void SummerShopUI::RegisterCallbacks() {
    SeasonalShopUi::RegisterCallbacks();
    Root->Require("Upgrades")->OnClick(this, &SummerShopUI::OnUpgradesButtonClick);
}

void SummerShopUI::OnUpgradesButtonClick() {
    FollowLink(*upgradesUI);
}

void ChristmasTreeUI::Describe(engine::Fields& fields) {
    SeasonalShopUi::Describe(fields);
    fields("bundle", bundle);
}

void ChristmasTreeUI::RegisterCallbacks() {
    SeasonalShopUi::RegisterCallbacks();
    // The click is wired only with a bundle, which is why PackButtonClicked may use it unchecked.
    if (bundle) Root->Require("PackButton")->OnClick(this, &ChristmasTreeUI::PackButtonClicked);
}

void ChristmasTreeUI::PackButtonClicked() {
    OpenGemShop(bundle->productId);
}

void ChristmasTreeUI::ShowUiWindow() {
    SeasonalShopUi::ShowUiWindow();
    if (!bundle) return;
    const auto& purchased = PlayerDataStorageService::Instance->Model().Purchases.purchasedBundles;
    // Out of its season the gem shop has no pane for the pack.
    const bool onSale = IGemShop::Instance && IGemShop::Instance->IsBundleShown(bundle->productId);
    // A single entry with this product in the purchases hides the button, and so does a missing
    // gem shop, as onSale is then false.
    Root->Require("PackButton")->SetDisplay(onSale && std::ranges::count(purchased, bundle->productId) == 0);
}

void HarvestNpcUI::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields.Required("shopUIController", shopUIController);
    fields.Required("craftUi", craftUi);
}

void HarvestNpcUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    // The handles are followed at the click and not here, so the windows that they lead to need
    // not be ready yet.
    Root->Require("Cook")->OnClick(this, [this] { FollowLink(*craftUi); });
    Root->Require("Shop")->OnClick(this, [this] { FollowLink(*shopUIController); });
}

}  // namespace game
