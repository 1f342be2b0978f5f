#pragma once

#include "economy/items/item.h"

namespace game {

struct ItemDetail;

/// An item with a Use button.
class UsableItem : public Item {
public:
    void Describe(engine::Fields& fields) override;

    virtual bool CanUse() const { return true; }
    /// Consumes one if it is spendable, then applies the effect. The caller asks `CanUse` first.
    void Use();
    /// Takes one back from the inventory, or else the stash, and answers whether there was one.
    virtual bool RevertItem();
    bool IsThisItem(const ItemDetail* stack) const;

    bool spendable = true;

protected:
    virtual void ApplyEffect() = 0;
};

}  // namespace game
