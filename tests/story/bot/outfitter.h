#pragma once

#include "economy/items/weapon_type.h"
#include "story/bot/facts.h"

namespace story {

class Atlas;
class Field;
class Hands;
class Supplies;

/// Looks after the hero's gear: wears the best there is, crafts the next piece, and enhances.
class Outfitter {
public:
    Outfitter(Hands& hands, Field& field, Supplies& supplies, const Atlas& atlas, game::WeaponType weapon);

    /// Wears what the bag holds that is better than what is worn.
    void DressUp();
    /// Gets and wears the piece that helps most, if one can be had.
    void CraftNextPiece();
    /// Enhances what is worn as far as that is cheap and safe.
    void SpendSpareStones();
    /// Whatever it costs.
    void EnhanceWeapon(int level);

    bool IsUpgrade(const game::Item& item) const;
    /// Whether an upgrade that can be crafted, or the enhancing of what is worn, takes it.
    bool HasUseFor(const game::Item& item) const;
    game::WeaponType Weapon() const { return _weapon; }

private:
    std::vector<const game::Item*> Wishes() const;
    bool GoesInto(const game::Item& part, const game::Item& product) const;
    void EnhanceWorn(game::EquipmentType slot, int level);
    void Mend(const Stack& stack);

    Hands& _hands;
    Field& _field;
    Supplies& _supplies;
    const Atlas& _atlas;
    game::WeaponType _weapon;
    /// Pieces that a quest will ask for are left to that quest.
    std::vector<std::pair<const game::Item*, const game::QuestConfig*>> _questPieces;
};

}  // namespace story
