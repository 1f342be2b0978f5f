/*
 * Binds a vendor's list and each offer in it to named content fields, of which the item alone is
 * required.
 */
#include "world/characters/vendor_shop_list.h"

#include "economy/items/item.h"

namespace game {

void VendorItem::Describe(engine::Fields& fields) {
    fields.Required("item", item);
    fields("quantity", quantity);
    fields("expiration", Expiration);
}

void VendorShopList::Describe(engine::Fields& fields) {
    fields("items", Items);
}

}  // namespace game
