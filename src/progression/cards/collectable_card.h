#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace game {

class CardCollectReward;
class LootDrop;

/// The numbers on the large card of the collection screen.
struct BigCardStats {
    float Hp = 0, Attack = 0, Armor = 0, Evasion = 0, Accuracy = 0, Durability = 0, MinToolTier = 0;
};

/// The definition of an enemy kind or a gathering node, which is also an entry of the card collection.
class CollectableCard : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// The key under which the whole game knows this enemy kind or node.
    const std::string& UniqueName() const { return uniqueName; }
    /// The unique name when the display name is blank.
    const std::string& DisplayName() const;
    engine::Sprite* Sprite() const { return sprite; }
    engine::Sprite* CardSprite() const { return cardSprite; }
    CardCollectReward* CollectReward() const { return cardCollectReward; }
    /// For one kill, or one depleted node.
    float Experience() const { return experience; }

    virtual LootDrop* Drop() const = 0;
    /// What one gold drop is worth.
    virtual float Gold() const = 0;
    virtual BigCardStats GetBigCardStats() const = 0;

    std::string uniqueName;
    std::string displayName;
    engine::Sprite* sprite = nullptr;
    engine::Sprite* cardSprite = nullptr;
    float experience = 0;
    CardCollectReward* cardCollectReward = nullptr;
};

}  // namespace game
