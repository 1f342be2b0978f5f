#pragma once

#include "economy/trading/tradable_base.h"

namespace game {

class Currency;
enum class QuestsNames;

/// A kind of item. What the player holds is a stack of it, an `ItemDetail`, which is saved by `guid`.
class Item : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(*this, amount); }
    bool Accept(ICheckAcceptablityVisitor& visitor, float amount) override { return visitor.CanAccept(*this, amount); }
    bool Accept(ISpendableVisitor& visitor, float amount) override { return visitor.Spend(*this, amount); }
    bool Accept(ICheckAffordabilityVisitor& visitor, float amount) override { return visitor.CanAfford(*this, amount); }
    std::string GetName() const override { return label; }
    engine::Sprite* GetSprite() const override { return sprite; }
    /// How many the current hero's inventory holds.
    float GetCount() const override;
    TradableDescription GetDescription(int tier) const override;
    int GetMaxTier() const override { return -1; }

    virtual std::string Description() const { return description; }

    std::string guid;
    engine::Sprite* sprite = nullptr;
    std::string label;
    bool stackable = false;
    /// The price at a vendor.
    float cost = 0;
    bool canSell = false;
    float sellCost = 0;
    std::string description;
    /// Advanced by the count of each pickup.
    std::vector<QuestsNames> questsToProgress;
    bool Burnable = false;
    int FuelAmount = 0;

protected:
    Item() = default;
};

/// The plain materials, which differ only by kind.
class DropItem : public Item {};
class Ore : public Item {};
class Wood : public Item {};

/// Restores durability at the repair panel.
class RepairItem : public Item {
public:
    void Describe(engine::Fields& fields) override;

    int repairAmount = 0;
};

/// A pickup that turns into a currency.
class CurrencyItem : public Item {
public:
    void Describe(engine::Fields& fields) override;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(*currency, amount); }
    bool Accept(ICheckAcceptablityVisitor& visitor, float amount) override {
        return visitor.CanAccept(*currency, amount);
    }
    bool Accept(ISpendableVisitor&, float) override { return false; }
    bool Accept(ICheckAffordabilityVisitor&, float) override { return false; }

    Currency* currency = nullptr;
};

}  // namespace game
