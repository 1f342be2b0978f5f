#include "online/store/iap_lot.h"

#include "engine/render/sprite.h"

namespace game {

void IAPLot::Describe(engine::Fields& f) {
    f("enabled", enabled);
    f.Required("productId", productId);
    f.Required("description", description);
    f("priority", priority);
    f.Required("icon", icon);
    f("productType", type);
    f.Required("price", price);
    f("youtubeLink", youtubeLink);
    f.Required("rewards", rewards);
    f("isTimeSet", _isTimeSet);
    f("startTime", _startTime);
    f("expiration", _expiration);
}

void IAPLot::Validate(engine::Problems& problems) {
    std::set<const TradableBase*> seen;
    for (const MarketLot& reward : rewards) {
        if (!seen.insert(reward.acquiarable).second) problems.Add("a reward is listed twice");
    }
}

void IAPConfig::Describe(engine::Fields& f) {
    f("gemPacks", gemPacks);
    f("bundles", bundles);
    f("permanentSkinBundles", permanentSkinBundles);
    f("permanentPetBundles", permanentPetBundles);
}

void IAPConfig::Validate(engine::Problems& problems) {
    std::set<std::string> seen;
    for (const IAPLot* lot : AllLots()) {
        if (!seen.insert(lot->productId).second) problems.Add("the product id " + lot->productId + " is used twice");
    }
}

std::vector<IAPLot*> IAPConfig::AllLots() const {
    std::vector<IAPLot*> lots;
    for (const auto* list : {&gemPacks, &bundles, &permanentSkinBundles, &permanentPetBundles}) {
        lots.insert(lots.end(), list->begin(), list->end());
    }
    return lots;
}

IAPLot* IAPConfig::FindIn(const std::vector<IAPLot*>& lots, std::string_view productId) {
    const auto found = std::ranges::find(lots, productId, &IAPLot::productId);
    return found == lots.end() ? nullptr : *found;
}

}  // namespace game
