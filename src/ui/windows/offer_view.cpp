/*
 * Shows until when the current offer runs and opens its pane of the gem shop on request. `Show`
 * picks the offer and keeps it in `_model`, where the button's handler reads it.
 */
#include "ui/windows/offer_view.h"

#include "engine/ui/label.h"
#include "foundation/config/configs.h"
#include "online/prompts/offer_database.h"
#include "online/store/iap_lot.h"
#include "ports/gem_shop.h"

namespace game {

void OfferView::Awake() {
    UIDocViewBase::Awake();
    _root->Require("gemshop-btn")->OnClick(this, &OfferView::ShopBtnOnClick);
}

void OfferView::Show() {
    UIDocViewBase::Show();
    _model.CurrentOffer = Config<OfferDatabase>().GetCurrentOffer();
    if (!_model.CurrentOffer) return Hide();
    _root->Require<engine::ui::Label>("content-label")
        ->SetText("Until " + _model.CurrentOffer->Expiration().ToString("MM/dd/yyyy"));
}

void OfferView::ShopBtnOnClick() {
    // Needs an offer in the model; `Show` hides the view when there is none.
    const OfferScriptable& offer = *_model.CurrentOffer;
    Hide();  // It would otherwise cover the shop.
    // An offer without a lot names its pane by `gemTabNameFallback`.
    if (IGemShop::Instance)
        IGemShop::Instance->ShowPane(offer.iapLot ? offer.iapLot->productId : offer.gemTabNameFallback);
}

}  // namespace game
