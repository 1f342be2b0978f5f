/*
 * Declares the visitors that Trader sends to tradables, with one overload for each kind that needs
 * its own handling. They hold no state, so a fresh one can be made for every pass.
 */
#pragma once

#include "economy/trading/visitors.h"

namespace game {

/// The stock answers of each kind of tradable to being spent, afforded, acquired or accepted.
class SpendableVisitor : public ISpendableVisitor {
public:
    bool Spend(Currency& currency, float amount) override;
    bool Spend(Item& item, float amount) override;
};

class CheckAffordabilityVisitor : public ICheckAffordabilityVisitor {
public:
    bool CanAfford(Currency& currency, float amount) override;
    bool CanAfford(Item& item, float amount) override;
};

// These calls change what the player has; a false stops the pass, and entries already granted stay
// granted.
class AcquirableVisitor : public IAcquirableVisitor {
public:
    bool Acquire(Currency& currency, float amount) override;
    bool Acquire(Item& item, float amount) override;
    bool Acquire(DroppableCard& card, float amount) override;
    bool Acquire(EnhancementConfig& enhancement, float levels) override;
    bool Acquire(SkillName skill, float experience) override;
    bool Acquire(StatusEffectTradable& effect, float amount, float duration) override;
    bool Acquire(BaseMtx& cosmetic) override;
    bool Acquire(AddDailyCardTradable& card, int days) override;
};

// Kinds without an overload here are not consulted through this visitor and rely on the default in
// TradableBase, which accepts.
class CheckAcceptablityVisitor : public ICheckAcceptablityVisitor {
public:
    bool CanAccept(Item& item, float amount) override;
    bool CanAccept(EnhancementConfig& enhancement, float levels) override;
    bool CanAccept(AddDailyCardTradable& card, int days) override;
};

class CheckPrerequisitesVisitor : public ICheckPrerequisitesVisitor {
public:
    bool CanBuy(const Lots& prerequisites, const Lots& blockingLots) override;
};

}  // namespace game
