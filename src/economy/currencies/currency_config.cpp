/*
 * Looks up currency assets by enum value in a list read from content; validation and the throwing
 * getter share one search.
 */
#include "economy/currencies/currency_config.h"

#include <algorithm>

#include "economy/currencies/currency.h"
#include "foundation/enums.h"

namespace game {

void CurrencyConfig::Describe(engine::Fields& fields) {
    fields.Required("currencies", _currencies);
}

// Walks the enum instead of the list, since that is what reveals a missing entry.
void CurrencyConfig::Validate(engine::Problems& problems) {
    for (CurrencyType type : engine::EnumValues<CurrencyType>()) {
        if (!Find(type)) problems.Add("the currency " + engine::EnumName(type) + " is not listed");
    }
}

Currency& CurrencyConfig::GetCurrencyById(CurrencyType id) const {
    if (Currency* currency = Find(id)) return *currency;
    throw std::out_of_range("There is no currency " + engine::EnumName(id));
}

Currency* CurrencyConfig::Find(CurrencyType id) const {
    // The projection dereferences each entry, so the list must hold no nulls. Among duplicates the
    // first wins.
    const auto found = std::ranges::find(_currencies, id, &Currency::currencyName);
    return found != _currencies.end() ? *found : nullptr;
}

}  // namespace game
