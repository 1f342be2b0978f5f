/*
 * Holds one price of the breeder, and lets a tab test it, pay it and show it through the same
 * currency and amount.
 */
#include "screens/progression/pets/breeder_price.h"

#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"

namespace game {

// Takes just the first entry of the cost, so the cost must have one.
BreederPrice::BreederPrice(const Cost& cost) : _currency(cost.Get(0).first), _amount(cost.Get(0).second) {}

bool BreederPrice::CanPay() const {
    return Trader::CanSpend(_currency, _amount);
}

bool BreederPrice::Pay() const {
    return Trader::Spend(_currency, _amount);
}

void BreederPrice::ShowIn(const engine::ui::Element& element) const {
    element.Require("price-icon")->SetImage(_currency->GetSprite());
    element.Require<engine::ui::Label>("price")->SetText(StringExtensions::ToReadableFormat(_amount));
}

}  // namespace game
