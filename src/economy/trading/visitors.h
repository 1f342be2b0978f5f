#pragma once

#include <vector>

namespace game {

class AddDailyCardTradable;
class BaseMtx;
class Currency;
class DroppableCard;
class EnhancementConfig;
class Item;
class MarketLotScriptableObject;
class StatusEffectTradable;
enum class SkillName;

/// Pays with a tradable through the service that owns its kind.
class ISpendableVisitor {
public:
    virtual ~ISpendableVisitor() = default;
    virtual bool Spend(Currency& currency, float amount) = 0;
    virtual bool Spend(Item& item, float amount) = 0;
};

/// Tells whether the player could pay.
class ICheckAffordabilityVisitor {
public:
    virtual ~ICheckAffordabilityVisitor() = default;
    virtual bool CanAfford(Currency& currency, float amount) = 0;
    virtual bool CanAfford(Item& item, float amount) = 0;
};

/// Grants a tradable through the service that owns its kind.
class IAcquirableVisitor {
public:
    virtual ~IAcquirableVisitor() = default;
    virtual bool Acquire(Currency& currency, float amount) = 0;
    virtual bool Acquire(Item& item, float amount) = 0;
    virtual bool Acquire(DroppableCard& card, float amount) = 0;
    virtual bool Acquire(EnhancementConfig& enhancement, float levels) = 0;
    virtual bool Acquire(SkillName skill, float experience) = 0;
    virtual bool Acquire(StatusEffectTradable& effect, float amount, float duration) = 0;
    virtual bool Acquire(BaseMtx& cosmetic) = 0;
    virtual bool Acquire(AddDailyCardTradable& card, int days) = 0;
};

/// Tells whether the player could take a grant, for the kinds that can be refused.
class ICheckAcceptablityVisitor {
public:
    virtual ~ICheckAcceptablityVisitor() = default;
    virtual bool CanAccept(Item& item, float amount) = 0;
    virtual bool CanAccept(EnhancementConfig& enhancement, float levels) = 0;
    virtual bool CanAccept(AddDailyCardTradable& card, int days) = 0;
    /// Currencies, cards and effects always fit.
    bool CanAccept(Currency&, float) { return true; }
    bool CanAccept(DroppableCard&, float) { return true; }
    bool CanAccept(StatusEffectTradable&, float) { return true; }
};

/// Tells whether a lot of an upgrade tree is open.
class ICheckPrerequisitesVisitor {
public:
    using Lots = std::vector<MarketLotScriptableObject*>;

    virtual ~ICheckPrerequisitesVisitor() = default;
    virtual bool CanBuy(const Lots& prerequisites, const Lots& blockingLots) = 0;
};

}  // namespace game
