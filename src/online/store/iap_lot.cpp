/*
 * Maps the store lots and their catalogue to content fields and checks both for duplicates.
 * Lookups walk plain lists of lot pointers, either one list or the four joined by `AllLots`, and
 * take the first match, which is why `IAPConfig::Validate` reports repeated ids.
 */
#include "online/store/iap_lot.h"

#include "engine/render/sprite.h"

namespace game {

void IAPLot::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields.Required("productId", productId);
    fields.Required("description", description);
    fields("priority", priority);
    fields.Required("icon", icon);
    fields("productType", type);
    fields.Required("price", price);
    fields("youtubeLink", youtubeLink);
    fields.Required("rewards", rewards);
    fields("isTimeSet", _isTimeSet);
    fields("startTime", _startTime);
    fields("expiration", _expiration);
}

void IAPLot::Validate(engine::Problems& problems) {
    std::set<const TradableBase*> seen;
    for (const MarketLot& reward : rewards) {
        // Two rewards count as the same when they point to the same asset, whatever their amounts.
        if (!seen.insert(reward.acquiarable).second) problems.Add("a reward is listed twice");
    }
}

void IAPConfig::Describe(engine::Fields& fields) {
    fields("gemPacks", gemPacks);
    fields("bundles", bundles);
    fields("permanentSkinBundles", permanentSkinBundles);
    fields("permanentPetBundles", permanentPetBundles);
}

void IAPConfig::Validate(engine::Problems& problems) {
    // One set spans the four lists, so an id shared by a gem pack and a bundle is reported too.
    std::set<std::string> seen;
    for (const IAPLot* lot : AllLots()) {
        if (!seen.insert(lot->productId).second) problems.Add("the product id " + lot->productId + " is used twice");
    }
}

// Copies the pointers, not the lots, so a change made through the result reaches the catalogue's
// own lot.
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
