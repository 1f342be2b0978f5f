#include "world/characters/vendor_shop_list.h"

#include "economy/items/item.h"

namespace game {

void VendorItem::Describe(engine::Fields& f) {
    f.Required("item", item);
    f("quantity", quantity);
    f("expiration", Expiration);
}

void VendorShopList::Describe(engine::Fields& f) {
    f("items", Items);
}

}  // namespace game
