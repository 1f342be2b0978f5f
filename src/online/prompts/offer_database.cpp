/*
 * Loads timed offers from asset fields and picks the current one by comparing the clock with each
 * window in list order.
 */
#include "online/prompts/offer_database.h"

#include "foundation/time/ntp_time_service.h"
#include "online/store/iap_lot.h"

namespace game {

void OfferScriptable::Describe(engine::Fields& fields) {
    fields("iapLot", iapLot);
    fields("gemTabNameFallback", gemTabNameFallback);
    fields.Required("offerId", offerId);
    fields("isTimeSet", _isTimeSet);
    fields("startTime", _startTime);
    fields("expiration", _expiration);
}

void OfferDatabase::Describe(engine::Fields& fields) {
    fields("offers", offers);
}

OfferScriptable* OfferDatabase::GetCurrentOffer() const {
    const engine::DateTime now = NtpTimeService::NowOrDevice();
    for (OfferScriptable* offer : offers) {
        // Both ends are exclusive. Where windows overlap, the earlier entry in `offers` wins.
        if (offer->StartTime() < now && now < offer->Expiration()) return offer;
    }
    return nullptr;
}

}  // namespace game
