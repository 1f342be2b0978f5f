#include "online/prompts/offer_database.h"

#include "foundation/time/ntp_time_service.h"
#include "online/store/iap_lot.h"

namespace game {

void OfferScriptable::Describe(engine::Fields& f) {
    f("iapLot", iapLot);
    f("gemTabNameFallback", gemTabNameFallback);
    f.Required("offerId", offerId);
    f("isTimeSet", _isTimeSet);
    f("startTime", _startTime);
    f("expiration", _expiration);
}

void OfferDatabase::Describe(engine::Fields& f) {
    f("offers", offers);
}

OfferScriptable* OfferDatabase::GetCurrentOffer() const {
    const engine::DateTime now = NtpTimeService::NowOrDevice();
    for (OfferScriptable* offer : offers) {
        if (offer->StartTime() < now && now < offer->Expiration()) return offer;
    }
    return nullptr;
}

}  // namespace game
