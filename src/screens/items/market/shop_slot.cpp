/*
 * Builds one offer's element from its lot and keeps its level text and buy marker current. The
 * constructor lays out the fixed parts once; UpdateVisuals refreshes what changes. The slot refers
 * to the lot without copying it, so the lot has to outlive the slot.
 */
#include "screens/items/market/shop_slot.h"

#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "screens/items/market/shop_slot_blocker.h"

namespace game {

bool IsMaxed(const MarketLot& lot) {
    // A maximum of 0 means that there is no limit, so such a lot is never maxed. With a maximum of
    // 5, tier 4 is still open and tier 5 is maxed.
    return lot.acquiarable->GetMaxTier() > 0 && lot.Tier >= lot.acquiarable->GetMaxTier();
}

bool CanBuy(const MarketLot& lot, float discount) {
    return !IsMaxed(lot) && Trader::CanSpend(lot.GetCurrentPrice(discount));
}

ShopSlot::ShopSlot(const MarketLot& lot) : Element("tile pressable talent"), Lot(lot) {
    SetKey(lot.acquiarable->AssetName());
    Add("slotIcon")->SetImage(lot.acquiarable->GetSprite());
    Add<engine::ui::Label>(lot.acquiarable->GetName(), "talent__name");
    _label = Add<engine::ui::Label>("", "shopDescriptionText");
    _levelUpButton = Add("LevelUpButton");
    _blocker = Add<ShopSlotBlocker>(lot.trigger);
}

bool ShopSlot::IsBlocked() const {
    return _blocker->Shown();
}

void ShopSlot::UpdateVisuals(float discount) {
    // Has to come first: IsBlocked returns the result that this call stores.
    _blocker->CheckTrigger();
    const int maxTier = Lot.acquiarable->GetMaxTier();
    _label->SetText(maxTier > 0 ? fmt::format("{0}/{1}", Lot.Tier, maxTier) : "");
    _levelUpButton->SetDisplay(!IsBlocked() && CanBuy(Lot, discount));
}

}  // namespace game
