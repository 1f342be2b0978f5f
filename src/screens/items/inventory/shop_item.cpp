#include "screens/items/inventory/shop_item.h"

#include "economy/items/item.h"
#include "engine/core/clock.h"
#include "foundation/util/string_extensions.h"
#include "world/characters/vendor_shop_list.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

ShopItem::ShopItem(const VendorItem& offer, int stock) : Element("tile shopItem"), Offer(offer) {
    SetKey(offer.item->AssetName());
    Add("slotIcon")->SetImage(offer.item->sprite);
    Element* description = Add("shopDescription");
    description->Add<Label>(offer.item->label, "shopDescriptionName");

    Element* terms = description->Add("row spread");
    Element* price = terms->Add("shopPriceContainer");
    price->Add("shopPriceIcon");
    price->Add<Label>(ToReadableFormat(engine::RoundToInt(offer.item->cost)), "shopPrice");
    _stockContainer = terms->Add("shopPriceContainer shopStock");
    _stockContainer->Add<Label>("Stock: ");
    _stock = _stockContainer->Add<Label>();
    SetStock(stock);

    const int days = engine::FloorToInt((offer.Expiration - engine::Clock::UtcNow()).TotalDays());
    if (days >= 0) Add<Label>(fmt::format("Limited\nDays left: {0}", days), "limited-frame");
}

void ShopItem::SetStock(int stock) {
    _stockContainer->SetDisplay(stock >= 0);
    _stockContainer->EnableClass("noStock", stock == 0);
    _stock->SetText(ToReadableFormat(stock));
}

}  // namespace game
