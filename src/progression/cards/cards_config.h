#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace game {

class CollectableCard;

/// One row of the collection. Only a card that stands in a set has a tier.
class CardSet : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::vector<CollectableCard*> cards;
};

/// The whole collection, in the order that it is shown.
class CardsConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<CardSet*> sets;
};

}  // namespace game
