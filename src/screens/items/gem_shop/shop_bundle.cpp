/*
 * Ties a bundle's lot to the nav item and the panel that carry its product id as key. The panel,
 * the nav item and the buy button with its price are mandatory and throw when absent; the timers,
 * contents, preview and video are optional, so layouts may differ. The daily card adds its own
 * countdown and blocks buying while days remain.
 */
#include "screens/items/gem_shop/shop_bundle.h"

#include <fmt/format.h>

#include "economy/shops/daily_gem_card_service.h"
#include "economy/shops/gem_shop_config.h"
#include "engine/scene/runtime.h"
#include "foundation/config/configs.h"
#include "foundation/time/daily_reset_service.h"
#include "online/store/iap_service.h"
#include "screens/items/gem_shop/bundle_contents.h"

namespace game {

using engine::ui::ByKey;
using engine::ui::Element;
using engine::ui::Label;

namespace {

// Turns a failed lookup into an error that names both the element and the product, which a bare
// null would not.
template <class T>
T& Found(T* element, std::string_view what, const IAPLot& lot) {
    if (!element) throw std::runtime_error(fmt::format("Can't find product's {}: {}", what, lot.productId));
    return *element;
}

}  // namespace

// `BtnBuy` and `_remainingLabel` are searched for inside `Panel`, so `Panel` must be declared
// before them: members are initialized in order of declaration.
ShopBundle::ShopBundle(Element& root, const IAPLot& lot, const std::string& price)
    : Panel(Found(root.Q(ByKey(lot.productId, "nav-panel")), "nav-panel", lot)),
      _navItem(Found(root.Q(ByKey(lot.productId, "nav-item")), "nav-item", lot)),
      BtnBuy(Found(Panel.Q("btn-buy"), "btn-buy", lot)),
      _lot(lot),
      _navLabel(_navItem.Q<Label>("timer")),
      _remainingLabel(Panel.Q<Label>("remaining")) {
    Found(BtnBuy.Q<Label>("price"), "price label", lot).SetText(price);
    BtnBuy.OnClick(this, &ShopBundle::OnBuyClick);
    ShowBundleContents(Panel.Q("contents"), ToGrant(lot.rewards));
    if (Element* preview = Panel.Q("info-panel")) {
        _supporterPackInfo = std::make_unique<skin_bundles::SupporterPackInfo>(*preview);
    }
    if (Element* video = Panel.Q("skin-demo")) video->OnClick(this, &ShopBundle::OnYoutubeClick);
}

void ShopBundle::OnBuyClick() {
    IAPService::InitiatePurchase(ProductId());
}

void ShopBundle::OnYoutubeClick() {
    engine::Runtime::Instance->OpenUrl(_lot.youtubeLink);
}

void ShopBundle::Show(bool shown) {
    if (_purchased) return;
    _available = shown;
    _navItem.SetDisplay(shown);
}

void ShopBundle::Purchased() {
    // Hides before setting the flag, because `Show` returns early once `_purchased` is true. From
    // then on no later `Show(true)` can bring the bundle back.
    Show(false);
    _purchased = true;
}

void ShopBundle::SetTimer(const std::string& text) {
    if (_navLabel) _navLabel->SetText(text);
    if (_remainingLabel) _remainingLabel->SetText(text);
}

DailyGemCardPack::DailyGemCardPack(Element& root, const IAPLot& lot, const std::string& price)
    : ShopBundle(root, lot, price),
      _remainingContainer(*Panel.Require("remaining-container")),
      _remainingDaysLabel(*_remainingContainer.Require<Label>("days")),
      _nextDayLabel(*_remainingContainer.Require<Label>("time")) {
    ShowBundleContents(Panel.Q("daily-contents"), ToGrant(Config<DailyGemCardConfig>().rewards));
}

// With 3 days left the counter shows "3" and the time to the next reset, and buying is disabled;
// at 0 the counter is hidden and the button works again.
void DailyGemCardPack::SetRemaining() {
    const int days = DailyGemCardService::Instance->RemainingDuration();
    _remainingContainer.SetDisplay(days > 0);
    BtnBuy.SetEnabled(days <= 0);
    if (days <= 0) return;
    _remainingDaysLabel.SetText(std::to_string(days));
    _nextDayLabel.SetText(DailyResetService::Instance->GetTimeUntilReset().ToClockString(false));
}

}  // namespace game
