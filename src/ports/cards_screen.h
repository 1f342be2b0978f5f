#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/published.h"

namespace game {

class CollectableCard;

/// The card collection window.
class ICardsScreen : public engine::Published<ICardsScreen> {
public:
    /// The cards of one set, each with its tier.
    using SetTiers = engine::OrderedMap<CollectableCard*, int>;

    virtual ~ICardsScreen() = default;

    virtual void Initialize(const std::vector<SetTiers>& sets) = 0;
    virtual void UpdateCard(CollectableCard& card, int tier) = 0;
};

}  // namespace game
