#pragma once

#include <set>

#include "economy/trading/tradable_base.h"
#include "story/bot/facts.h"

namespace game {
class GatheringConfig;
class Recipe;
}  // namespace game

namespace story {

class Atlas;
class Field;
class Hands;

/// Gets hold of any item, by buying, making, gathering or hunting it, and keeps room in the bag.
class Supplies {
public:
    Supplies(Hands& hands, Field& field, const Atlas& atlas) : _hands(hands), _field(field), _atlas(atlas) {}

    /// Until the bag holds that many.
    void Obtain(const game::Item& item, int count);
    /// Until the hero can pay it. It may name items and gold.
    void Obtain(const game::Price& price);
    /// Wears a tool that is good enough for the node.
    void ObtainTool(const game::GatheringConfig& node);
    /// Whether the zones and towns seen so far give all that it takes.
    bool IsAvailable(const game::Item& item) const;

    /// Sells what nobody needs, and stashes what cannot be sold.
    void ClearBag();
    /// What was asked for is kept until this is called.
    void ForgetErrand() { _errand.clear(); }

    /// What else to keep.
    std::function<bool(const Stack&)> isWorthKeeping;

private:
    void EarnGold(float amount);
    void Make(const game::Recipe& recipe, int units);
    void GatherInputs(const game::Recipe& recipe, int units);
    void EmptyForge();
    const game::Item* ToolFor(const game::GatheringConfig& node) const;
    std::vector<Stack> Junk() const;

    Hands& _hands;
    Field& _field;
    const Atlas& _atlas;
    std::set<const game::Item*> _errand;
};

/// The sum of its amounts, whatever they are of: a rough measure of what is cheap.
float Total(const game::Price& price);

}  // namespace story
