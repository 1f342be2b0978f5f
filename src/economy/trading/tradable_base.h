#pragma once

#include "economy/trading/tradable_description.h"
#include "economy/trading/visitors.h"
#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace game {

/// Something that a price can name.
class ISpendable {
public:
    virtual ~ISpendable() = default;
    virtual bool Accept(ISpendableVisitor& visitor, float amount) = 0;
    virtual bool Accept(ICheckAffordabilityVisitor& visitor, float amount) = 0;
    virtual engine::Sprite* GetSprite() const = 0;
    /// How many the player has.
    virtual float GetCount() const = 0;
};

/// Something that a grant can name.
class IAcquirable {
public:
    virtual ~IAcquirable() = default;
    virtual bool Accept(IAcquirableVisitor& visitor, float amount) = 0;
    virtual bool Accept(ICheckAcceptablityVisitor& visitor, float amount) = 0;
    virtual engine::Sprite* GetSprite() const = 0;
    virtual std::string GetName() const = 0;
};

using Price = engine::OrderedMap<ISpendable*, float>;
using Grant = engine::OrderedMap<IAcquirable*, float>;

/// Anything that the player can pay with or receive, always through `Trader`. Unless a kind says otherwise, it always
/// fits and cannot be paid with.
class TradableBase : public engine::Asset, public ISpendable, public IAcquirable {
public:
    bool Accept(IAcquirableVisitor& visitor, float amount) override = 0;
    bool Accept(ICheckAcceptablityVisitor&, float) override { return true; }
    bool Accept(ISpendableVisitor&, float) override { return false; }
    bool Accept(ICheckAffordabilityVisitor&, float) override { return false; }

    std::string GetName() const override = 0;
    engine::Sprite* GetSprite() const override = 0;
    float GetCount() const override { return 0; }
    virtual TradableDescription GetDescription(int /*tier*/) const { return {}; }
    virtual int GetMaxTier() const { return 0; }
};

/// One reward of a list.
struct TradableObject {
    void Describe(engine::Fields& fields);

    TradableBase* tradable = nullptr;
    float amount = 1;
};

/// Throws when the list names a tradable twice.
Grant ToGrant(const std::vector<TradableObject>& rewards);

}  // namespace game
