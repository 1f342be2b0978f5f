/*
 * Runs the shop window in two stages. `CustomAwake` finds the fixed parts of the layout and builds
 * the skin and pet previews; `SetItems` later joins the catalogue's lots to the store's products
 * by id, and to the cards and panes whose key is that same id. Afterwards bundles are addressed by
 * product id, and an id without a bundle is passed over. Pane changes come back through the
 * navbar's event, which decides whether a preview character exists.
 */
#include "screens/items/gem_shop/gem_shop_ui.h"

#include "economy/currencies/currency_service.h"
#include "foundation/enums.h"
#include "foundation/util/string_extensions.h"
#include "hero/view/skin_demo_controller.h"
#include "online/store/gem_sale.h"
#include "platform/store_client.h"
#include "screens/items/gem_shop/iap_bundle_element.h"
#include "ui/elements/navbar.h"

namespace game {

using engine::ui::ByClass;
using engine::ui::Element;
using engine::ui::Label;

namespace {

/// Out of every camera's sight.
constexpr engine::Vec2 PreviewPosition{-40, -40};

// A lot that the store doesn't list is an error and throws, so no card appears without a real
// price. The price is the store's localized one, in the product's own currency.
std::string PriceText(const std::vector<platform::Product>& products, const IAPLot& lot) {
    const auto product = std::ranges::find(products, lot.productId, &platform::Product::id);
    if (product == products.end()) throw std::runtime_error("Can't find product " + lot.productId);
    return StringExtensions::ToCurrencyString(product->localizedPrice, product->isoCurrencyCode);
}

void SetupPermanentBundles(Element& container, const std::vector<platform::Product>& products,
                           const std::vector<IAPLot*>& lots) {
    // The old cards go first, so a repeated call replaces them.
    container.Clear();
    for (const IAPLot* lot : lots) container.Add<IapBundleElement>(*lot, PriceText(products, *lot));
}

}  // namespace

void GemShopUi::Describe(engine::Fields& fields) {
    fields.Required("skinDemoControllerPrefab", skinDemoControllerPrefab);
}

void GemShopUi::CustomAwake() {
    // Must come first: the lines below look everything up in `Root`.
    Awake();
    _gems = Root->Require<Label>("gem-count");
    _navbar = Root->Require<Navbar>();
    _navbar->Init();
    _navbar->SelectPane(PaneToSelect);
    for (Element* item : Root->QAll("iap-item")) item->SetDisplay(false);
    _permanentSkinBundles = Root->Require("permanent-skin-bundle-container");
    _skinInfo = std::make_unique<skin_bundles::SkinInfo>(*Root->Require("info-panel-skins"));
    _petInfo = std::make_unique<skin_bundles::PetInfo>(*Root->Require("info-panel-pets"));
    _permanentPetBundles = Root->Require("permanent-pet-bundle-container");
    CurrencyService::OnChange.Subscribe(this, &GemShopUi::CurrencyStoreOnOnChange);
}

void GemShopUi::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _navbar->OnNavItemSelected.Subscribe(this, &GemShopUi::NavbarOnOnNavItemSelected);
}

// Each opening refreshes the gem count and the sale, since both may have changed while the window
// was closed.
void GemShopUi::ShowPane(const std::string& pane) {
    UIControllerBase::ShowUiWindow();
    UpdateGemCount();
    SetupSaleNotification();
    // For an unknown key the last pane stays, and needs its preview character back.
    const bool known = _navbar->Q(engine::ui::ByKey(pane, "nav-panel")) != nullptr && !pane.empty();
    // Selecting even the current pane is what leads to `NavbarOnOnNavItemSelected`, where the
    // character destroyed by `HideUiWindow` is made again.
    _navbar->SelectPane(known ? pane : _navbar->CurrentPane());
}

void GemShopUi::HideUiWindow() {
    DestroyPreviewCharacter();
    UIControllerBase::HideUiWindow();
}

void GemShopUi::SetItems(const Products& products, const IAPConfig& catalogue, const GemSaleConfig& sale) {
    // Set before the packs are built, because `SetupGemPacks` ends with `SetupSaleNotification`,
    // which does nothing while `_sale` is null. The pointer is kept, so the configuration must
    // outlive its use here.
    _sale = &sale;
    SetupGemPacks(products, catalogue.gemPacks);
    SetupBundles(products, catalogue.bundles);
    SetupPermanentBundles(*_permanentSkinBundles, products, catalogue.permanentSkinBundles);
    SetupPermanentBundles(*_permanentPetBundles, products, catalogue.permanentPetBundles);
}

void GemShopUi::SetupGemPacks(const Products& products, const std::vector<IAPLot*>& lots) {
    const std::vector<Element*> cards = Root->QAll(ByClass("gem-pack"));
    for (const IAPLot* lot : lots) {
        const std::string price = PriceText(products, *lot);
        const auto card = std::ranges::find(cards, lot->productId, &Element::Key);
        // Gem pack cards are part of the layout, not created here, so a lot in the catalogue
        // without a card of the same key stops the setup.
        if (card == cards.end()) throw std::runtime_error("Can't find UI element for " + lot->productId);
        _gemPacks.push_back(std::make_unique<GemPack>(**card, *lot, price));
    }
    SetupSaleNotification();
}

void GemShopUi::SetupBundles(const Products& products, const std::vector<IAPLot*>& lots) {
    for (const IAPLot* lot : lots) {
        const std::string price = PriceText(products, *lot);
        // The daily card has its own class for its remaining days; it goes into the same list, so
        // the other bundle calls treat it alike.
        if (lot->productId == DailyGemCardPack::Id) {
            _bundles.push_back(std::make_unique<DailyGemCardPack>(*Root, *lot, price));
        } else {
            _bundles.push_back(std::make_unique<ShopBundle>(*Root, *lot, price));
        }
    }
}

void GemShopUi::SetupSaleNotification() {
    if (!_sale) return;
    for (const auto& pack : _gemPacks) pack->ShowBonus(*_sale);
    // Without a bonus the notice is empty: its headline hides the `gemBonus` elements, and both
    // labels are cleared of any earlier text.
    const GemSale::Notice notice = GemSale::GetBonusTextFor(*_sale).value_or(GemSale::Notice{});
    for (Element* element : Root->QAll(ByClass("gemBonus"))) element->SetDisplay(!notice.headline.empty());
    Root->Require<Label>("gem-bonus-text")->SetText(notice.headline);
    Root->Require<Label>("gem-bonus-timer")->SetText(notice.endLabel);
}

// One id may belong to a bundle with its own pane or to a card in the permanent lists, so both are
// tried. A pane is hidden and its object kept, while a card is taken out of the layout.
void GemShopUi::PurchasedBundles(const std::vector<std::string>& productIds) {
    for (const std::string& id : productIds) {
        if (ShopBundle* bundle = FindBundle(id)) {
            bundle->Purchased();
            _navbar->PaneDisabled(id, PaneToSelect);
        }
        for (IapBundleElement* card : Root->QAll<IapBundleElement>()) {
            if (card->PackName() == id) card->RemoveFromParent();
        }
    }
}

void GemShopUi::SetBundleShown(const std::vector<IAPLot*>& lots, bool shown) {
    for (const IAPLot* lot : lots) {
        ShopBundle* bundle = FindBundle(lot->productId);
        if (!bundle) continue;
        bundle->Show(shown);
        // The open pane may be the one that has just been withdrawn, so the navbar is told too,
        // with `PaneToSelect` as the other pane.
        if (!shown) _navbar->PaneDisabled(lot->productId, PaneToSelect);
    }
}

void GemShopUi::SetTimerForBundle(const IAPLot& lot, const std::string& text) {
    if (ShopBundle* bundle = FindBundle(lot.productId)) bundle->SetTimer(text);
}

void GemShopUi::UpdateDailyGemCard() {
    // The cast of a null pointer gives null, so nothing happens if the catalogue has no daily
    // card.
    if (auto* card = dynamic_cast<DailyGemCardPack*>(FindBundle(DailyGemCardPack::Id))) card->SetRemaining();
}

bool GemShopUi::IsBundleShown(const std::string& productId) const {
    const ShopBundle* bundle = FindBundle(productId);
    return bundle && bundle->Available();
}

ShopBundle* GemShopUi::FindBundle(const std::string& productId) const {
    // The projection is called through `std::invoke`, which follows the `unique_ptr` to the
    // bundle.
    const auto found = std::ranges::find(_bundles, productId, &ShopBundle::ProductId);
    return found == _bundles.end() ? nullptr : found->get();
}

void GemShopUi::UpdateGemCount() {
    _gems->SetText(StringExtensions::ToReadableFormat(CurrencyService::Instance->Get(CurrencyType::Gem)));
}

void GemShopUi::CurrencyStoreOnOnChange(TradableBase* tradable) {
    if (GemSale::IsGem(tradable)) UpdateGemCount();
}

void GemShopUi::NavbarOnOnNavItemSelected(const std::string& pane) {
    // Runs for every pane, so at most one character exists and panes without a preview have none.
    DestroyPreviewCharacter();
    if (pane == "skin-store") {
        _skinInfo->SetCharacter(CreatePreviewCharacter());
    } else if (pane.starts_with("supporter")) {
        // For supporter panes the pane's key is also the product id, as `ShopBundle` looks its
        // panel up by that id. A bundle without an `info-panel` gets no character, because nothing
        // would show it.
        const ShopBundle* bundle = FindBundle(pane);
        if (!bundle || !bundle->PackInfo()) return;
        bundle->PackInfo()->SetCharacter(CreatePreviewCharacter());
        // `SkinInfo` gets its lot from a click on a card; a supporter pane holds just one bundle,
        // so its lot is selected here.
        bundle->PackInfo()->SelectLot(bundle->Lot());
    }
}

SkinDemoController& GemShopUi::CreatePreviewCharacter() {
    _skinDemoController = &skinDemoControllerPrefab.Instantiate(PreviewPosition, &GetObject());
    return *_skinDemoController;
}

void GemShopUi::DestroyPreviewCharacter() {
    // The handle is empty before the first preview and after the object is gone, so calling this
    // twice, as on a pane change after closing, does no harm.
    if (_skinDemoController) _skinDemoController->GetObject().Destroy();
}

}  // namespace game
