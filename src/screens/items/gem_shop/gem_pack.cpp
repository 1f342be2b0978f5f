/*
 * Connects the card of one gem pack to its lot: the price and the purchase are set once, while the
 * bonus can be refreshed whenever the sale is checked again. The card and the lot are held by
 * reference and must outlive this object.
 */
#include "screens/items/gem_shop/gem_pack.h"

#include "engine/ui/label.h"
#include "online/store/gem_sale.h"
#include "online/store/iap_service.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

GemPack::GemPack(Element& card, const IAPLot& lot, const std::string& price) : _root(card), _lot(lot) {
    Element* button = _root.Require("btn-buy");
    button->Require<Label>()->SetText(price);
    button->OnClick(this, [this] { IAPService::InitiatePurchase(_lot.productId); });
}

void GemPack::ShowBonus(const GemSaleConfig& sale) {
    // Compares addresses, so the sale must list this very lot object, not an equal copy.
    const bool covered = std::ranges::count(sale.affectedLots, &_lot) > 0;
    const std::string text = covered ? GemSale::GetBonusTextFor(_lot, sale).value_or("") : "";
    Element* bonus = _root.Require("bonus");
    bonus->Require<Label>()->SetText(text);
    bonus->SetDisplay(!text.empty());
}

}  // namespace game
