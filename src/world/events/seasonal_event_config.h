#pragma once

#include "engine/assets/asset.h"

namespace game {

class GrowthRate;
class Item;

/// One seasonal event. The first active one in the seasonal list is running.
class SeasonalEventConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// The item that the event's enemies drop.
    Item* loot = nullptr;
    int lootPerDay = 0;
    /// The chance of a drop, by the number already collected today or lying on the ground.
    GrowthRate* lootGrowthRate = nullptr;
    /// The Combat level from which it drops.
    int minimumLevel = 0;
    bool active = false;
};

class ChristmasEvent : public SeasonalEventConfig {};

}  // namespace game
