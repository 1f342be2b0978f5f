/*
 * Builds the card of one bundle and announces clicks on it. All cards listen to the shared event
 * that they raise, so one click focuses the clicked card and takes the focus from the others, with
 * no container keeping track of the selection.
 */
#include "screens/items/gem_shop/iap_bundle_element.h"

#include "engine/ui/label.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Label;

IapBundleElement::IapBundleElement(const IAPLot& lot, std::string price)
    : Element("iap-bundle"), Lot(lot), _priceString(std::move(price)) {
    SetKey(lot.productId);
    CreateUxml();
    OnClick(this, [this] {
        OnSelected.Raise(Lot, _priceString);
        PlayClickSound();
    });
    OnSelected.Subscribe(this, &IapBundleElement::OnOtherSelected);
}

void IapBundleElement::CreateUxml() {
    Add("iap-bundle__frame");
    Add("iap-bundle__glow");
    Element* content = Add("iap-bundle__content");
    content->Add("iap-bundle__icon")->SetImage(Lot.icon);
    content->Add<Label>(Lot.description, "iap-bundle__name");
    Add("iap-bundle__price-element")->Add<Label>(_priceString, "iap-bundle__price");
    Add("iap-bundle__focus");
}

}  // namespace game
