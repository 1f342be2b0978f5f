#pragma once

#include <cstdint>

#include "progression/cards/collectable_card.h"

namespace game {

enum class SkillName;

/// The definition of one gathering node: an ore vein or a tree.
class GatheringConfig : public CollectableCard {
public:
    void Describe(engine::Fields& fields) override;

    LootDrop* Drop() const override { return dropTable; }
    float Gold() const override { return 0; }
    BigCardStats GetBigCardStats() const override;

    SkillName skill{};
    /// The lowest tool tier that can damage it.
    int minToolTier = 0;
    std::int64_t health = 0;
    LootDrop* dropTable = nullptr;
};

}  // namespace game
