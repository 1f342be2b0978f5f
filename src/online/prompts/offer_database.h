#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

class IAPLot;

/// A timed offer that is announced once.
class OfferScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// Both are the zero date for an offer without a window, which is never current.
    engine::DateTime StartTime() const { return _isTimeSet ? _startTime : engine::DateTime{}; }
    engine::DateTime Expiration() const { return _isTimeSet ? _expiration : engine::DateTime{}; }

    /// May be null; the gem shop then opens on `gemTabNameFallback`.
    IAPLot* iapLot = nullptr;
    std::string gemTabNameFallback;
    std::string offerId;

private:
    bool _isTimeSet = false;
    engine::DateTime _startTime, _expiration;
};

class OfferDatabase : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// The first offer whose window is open by the trusted clock, or null.
    OfferScriptable* GetCurrentOffer() const;

    std::vector<OfferScriptable*> offers;
};

}  // namespace game
