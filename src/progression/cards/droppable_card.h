#pragma once

#include "economy/items/item.h"

namespace game {

class CollectableCard;

/// A card as it stands in a drop table. It goes to the collection, never to the inventory.
class DroppableCard : public Item {
public:
    void Describe(engine::Fields& fields) override;

    using Item::Accept;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(*this, amount); }
    bool Accept(ICheckAcceptablityVisitor& visitor, float amount) override { return visitor.CanAccept(*this, amount); }

    CollectableCard* enemyCard = nullptr;
};

}  // namespace game
