#pragma once

#include "economy/trading/tradable_base.h"

namespace game {

/// Experience in one skill, as a reward.
class Experience : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(skillName, amount); }
    std::string GetName() const override;
    engine::Sprite* GetSprite() const override { return sprite; }
    float GetCount() const override { return -1; }
    TradableDescription GetDescription(int) const override { return {.Name = GetName()}; }
    int GetMaxTier() const override { return -1; }

    SkillName skillName{};
    engine::Sprite* sprite = nullptr;
};

/// A name and an icon in a list of rewards or costs. Every trade with it succeeds and changes nothing.
class DummyTradable : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;
    bool Accept(IAcquirableVisitor&, float) override { return true; }
    bool Accept(ISpendableVisitor&, float) override { return true; }
    bool Accept(ICheckAffordabilityVisitor&, float) override { return true; }
    std::string GetName() const override { return text; }
    engine::Sprite* GetSprite() const override { return sprite; }

    std::string text;
    engine::Sprite* sprite = nullptr;
};

/// Days of the daily gem card. It fits only while no card is running.
class AddDailyCardTradable : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;
    bool Accept(IAcquirableVisitor& visitor, float amount) override;
    bool Accept(ICheckAcceptablityVisitor& visitor, float amount) override;
    std::string GetName() const override { return {}; }
    engine::Sprite* GetSprite() const override { return sprite; }

    engine::Sprite* sprite = nullptr;
};

}  // namespace game
