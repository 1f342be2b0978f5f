#pragma once

#include "engine/assets/asset.h"

namespace game {

struct ItemDetail;
class UnlockTriggerBase;

/// Turns items into others: at once at a crafting station, or over time in the smeltery.
class Recipe : public engine::Asset {
public:
    using Stacks = std::vector<std::shared_ptr<ItemDetail>>;

    void Describe(engine::Fields& fields) override;
    /// New stacks for that many units, which are safe to hand to a storage.
    Stacks Inputs(int units = 1) const;
    Stacks Outputs(int units = 1) const;

    /// For one unit. Content writes them as `{"Items/CopperOre": 2}`.
    Stacks inputItems, outputItems;
    float processingSeconds = 0;
    std::string guid;
    UnlockTriggerBase* trigger = nullptr;
};

}  // namespace game
