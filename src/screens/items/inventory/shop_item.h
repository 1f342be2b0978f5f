#pragma once

#include "engine/ui/ui.h"

namespace game {

struct VendorItem;

/// One line of a vendor's list: the item, its price, its stock and how long it stays on offer.
class ShopItem : public engine::ui::Element {
public:
    ShopItem(const VendorItem& offer, int stock);

    /// A negative stock is unlimited, and not shown.
    void SetStock(int stock);

    const VendorItem& Offer;

private:
    Element* _stockContainer;
    engine::ui::Label* _stock;
};

}  // namespace game
