#pragma once

#include "economy/trading/tradable_base.h"

namespace game {

class GrowthRate;
class UnlockTriggerBase;

/// One part of a price. In content, a "price" without a "growthRate" is fixed.
struct Cost {
    void Describe(engine::Fields& fields);
    std::pair<ISpendable*, float> Get(int level) const;

    TradableBase* currency = nullptr;
    bool fixedPrice = true;
    float price = 0;
    GrowthRate* growthRate = nullptr;
};

/// Something to buy or to be given, listed inside another asset. Shops know their lots by address.
struct MarketLot {
    MarketLot() = default;
    MarketLot(TradableBase* tradable, float count) : acquiarable(tradable), amount(count) {}

    void Describe(engine::Fields& fields);
    /// The price of the next tier, multiplied by the factor.
    Price GetCurrentPrice(float discount = 1) const;
    Grant Goods() const { return {{acquiarable, amount}}; }
    TradableDescription Description() const { return acquiarable->GetDescription(Tier); }
    int OwnedCount() const { return engine::FloorToInt(acquiarable->GetCount()); }
    /// Follows a change in what the player owns, and answers whether the lot sells or costs that tradable.
    bool TrackChange(const TradableBase* changed);

    int tabId = 0;
    TradableBase* acquiarable = nullptr;
    std::vector<Cost> cost;
    float amount = 1;
    UnlockTriggerBase* trigger = nullptr;
    std::vector<MarketLot> Prerequisites;
    bool showNotificationInConsumableShop = false;
    float salePercent = 0;
    /// How many of the tradable the player owns; its shop keeps it up to date.
    int Tier = 0;
};

/// The goods of all the lots together. Throws when two sell the same tradable.
Grant ToGrant(const std::vector<MarketLot>& lots);

/// The stock of a world shop.
class MarketLotListConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> list;
};

/// A lot of an upgrade tree: an asset of its own, so that other lots can require or exclude it.
class MarketLotScriptableObject : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    /// The price of the tier after this one, less the ash discount.
    Price CurrentPrice(int tier) const;
    /// The fraction taken off a cost in that tradable.
    float GetDiscount(const ISpendable* spendable) const;
    Grant Goods() const { return {{acquiarable, amount}}; }
    TradableDescription Description(int tier) const { return acquiarable->GetDescription(tier); }

    std::string guid;
    TradableBase* acquiarable = nullptr;
    std::vector<Cost> cost;
    bool discountable = true;
    float ProcessingSeconds = 0;
    float amount = 1;
    /// Its row in the tree; "uiTreeTier" in content.
    int UITreeTier = 0;
    UnlockTriggerBase* trigger = nullptr;
    /// Lots whose enhancement must be at its maximum, and lots whose enhancement must not be owned.
    std::vector<MarketLotScriptableObject*> Prerequisites, BlockingLots;
};

/// Rewards that are granted together.
class RewardsPackage : public engine::Asset {
public:
    using Reward = TradableObject;

    void Describe(engine::Fields& fields) override;

    std::vector<Reward> rewards;
};

}  // namespace game
