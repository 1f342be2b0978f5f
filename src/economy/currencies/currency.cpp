/*
 * Reads a currency asset and answers for its name and held amount, the latter by asking
 * CurrencyService.
 */
#include "economy/currencies/currency.h"

#include "economy/currencies/currency_service.h"
#include "engine/render/sprite.h"
#include "foundation/enums.h"

namespace game {

void Currency::Describe(engine::Fields& fields) {
    fields.Required("currencyName", currencyName);
    fields.Required("sprite", sprite);
    // Not required: when left out, the cap stays 0, which means no limit.
    fields("maxCap", _maxCap);
}

std::string Currency::GetName() const {
    return engine::EnumName(currencyName);
}

float Currency::GetCount() const {
    return CurrencyService::Instance->Get(*this);
}

}  // namespace game
