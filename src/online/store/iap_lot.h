#pragma once

#include <string>
#include <vector>

#include "economy/trading/market_lot.h"
#include "engine/assets/asset.h"

namespace game {

NAMED_ENUM(IAPLotType, Consumable, NonConsumable, Subscription);

/// Something that is sold for real money.
class IAPLot : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    bool HasSaleWindow() const { return _isTimeSet; }
    /// Both are the zero date without a sale window.
    engine::DateTime StartTime() const { return _isTimeSet ? _startTime : engine::DateTime{}; }
    engine::DateTime Expiration() const { return _isTimeSet ? _expiration : engine::DateTime{}; }
    /// Has no effect without a sale window.
    void SetExpiration(engine::DateTime expiration) { _expiration = expiration; }

    bool enabled = true;
    std::string productId;
    /// Its name in the shop.
    std::string description;
    /// Above 0, the bottom bar may show its timer; the lowest on sale wins.
    int priority = 0;
    engine::Sprite* icon = nullptr;
    /// "productType" in content.
    IAPLotType type = IAPLotType::Consumable;
    /// In US dollars. The shop shows the store's price, which the sandbox store takes from here.
    float price = 0;
    /// A video that the previews open.
    std::string youtubeLink;
    std::vector<MarketLot> rewards;

private:
    bool _isTimeSet = false;
    engine::DateTime _startTime, _expiration;
};

/// The catalogue of the real-money store.
class IAPConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::vector<IAPLot*> AllLots() const;
    /// Null for an unknown id.
    IAPLot* FindLot(std::string_view productId) const { return FindIn(AllLots(), productId); }
    static IAPLot* FindIn(const std::vector<IAPLot*>& lots, std::string_view productId);

    std::vector<IAPLot*> gemPacks, bundles, permanentSkinBundles, permanentPetBundles;
};

}  // namespace game
