#pragma once

#include "engine/ui/element.h"
#include "online/store/iap_lot.h"

namespace game {

/// The card of a permanent skin or pet bundle.
class IapBundleElement : public engine::ui::Element {
public:
    /// Any card was clicked: its lot and its price.
    static inline engine::Event<const IAPLot&, const std::string&> OnSelected;

    IapBundleElement(const IAPLot& lot, std::string price);

    const std::string& PackName() const { return Lot.productId; }
    void Focus(bool focused) { EnableClass("focused", focused); }

    const IAPLot& Lot;

private:
    void CreateUxml();
    void OnOtherSelected(const IAPLot& lot, const std::string&) { Focus(&lot == &Lot); }

    std::string _priceString;
};

}  // namespace game
