#pragma once

#include "engine/core/ordered_map.h"
#include "engine/ui/element.h"

namespace game {

class CollectableCard;
class Item;

/// A card in the collection's grid, framed by its tier. Its key is the card's unique name.
class SmallCardVisual : public engine::ui::Element {
public:
    SmallCardVisual(const CollectableCard& card, int tier);

    /// Throws for a tier outside -1 to 3.
    void SetTier(int tier);
};

/// Drives the large card: the figures of an enemy or a node, and what its copies have earned.
class BigCardVisual {
public:
    explicit BigCardVisual(engine::ui::Element& root) : Root(root) {}

    /// `nextTierCards` is negative at the top tier.
    void Show(const CollectableCard& card, int tier, std::string_view bonus, float cardsCollected, float nextTierCards);

    engine::ui::Element& Root;
};

/// Drives the list of what a card's enemy or node drops, and the switch that adds the hero's luck to the chances.
class DropTableVisual : public engine::Object {
public:
    DropTableVisual(engine::ui::Element& root, bool mfEnabled);

    engine::Event<bool> MfSwitchChanged;

    bool ShowsMf() const { return _showMf; }
    void Set(const engine::OrderedMap<Item*, double>& drops, float gold, float exp);

    engine::ui::Element& Root;

private:
    engine::ui::Element* _mfSwitch;
    bool _showMf;
};

}  // namespace game
