#pragma once

#include "economy/trading/tradable_base.h"

namespace game {

/// A status effect as a reward or purchase. The amount is its strength, and buying it again adds to its time.
class StatusEffectTradable : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    using TradableBase::Accept;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(*this, amount, duration); }
    std::string GetName() const override { return label; }
    engine::Sprite* GetSprite() const override { return icon; }
    float GetCount() const override { return 1; }
    TradableDescription GetDescription(int) const override { return {.Name = label, .Text = description}; }
    int GetMaxTier() const override { return -1; }

    std::string effectUid;
    engine::Sprite* icon = nullptr;
    std::string label, description;
    /// In seconds.
    float duration = 0;
};

}  // namespace game
