#pragma once

#include <string>
#include <vector>

namespace game {
class Item;
class MarketLotScriptableObject;
}  // namespace game

namespace story {

class Field;
class Hands;
class Supplies;

/// Tends the bonfire, and buys what it sells.
class Hearth {
public:
    Hearth(Hands& hands, Field& field, Supplies& supplies) : _hands(hands), _field(field), _supplies(supplies) {}

    void Light();
    /// Whether it is lit and about to go out.
    bool NeedsFuel() const;
    /// Fetches wood for an hour or two, and sets the fire high enough for the cold lands.
    void Feed();
    /// Earns and buys the cheapest open upgrade of the ash tree, or the cheapest sacrifice.
    void BuyUpgrade();
    void Sacrifice();
    bool HasUseFor(const game::Item& item) const;

private:
    using Lot = game::MarketLotScriptableObject;

    void Open(const std::string& pane);
    const Lot& EarnCheapest(std::vector<Lot*> lots);

    Hands& _hands;
    Field& _field;
    Supplies& _supplies;
};

}  // namespace story
