#pragma once

#include "economy/trading/tradable_base.h"

namespace game {

enum class CurrencyType;

/// A currency as a tradable. Its amounts are `CurrencyService`'s.
class Currency : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(*this, amount); }
    bool Accept(ISpendableVisitor& visitor, float amount) override { return visitor.Spend(*this, amount); }
    bool Accept(ICheckAffordabilityVisitor& visitor, float amount) override { return visitor.CanAfford(*this, amount); }
    std::string GetName() const override;
    engine::Sprite* GetSprite() const override { return sprite; }
    float GetCount() const override;
    TradableDescription GetDescription(int) const override { return {.Name = GetName()}; }
    int GetMaxTier() const override { return -1; }
    /// The most that can be held; no limit at 0 or below.
    float MaxCap() const { return _maxCap; }

    CurrencyType currencyName{};
    engine::Sprite* sprite = nullptr;

private:
    float _maxCap = 0;
};

}  // namespace game
