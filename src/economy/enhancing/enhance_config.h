#pragma once

#include "engine/assets/asset.h"

namespace game {

class GrowthRate;
class Item;
class RepairItem;

/// The enhancing rules of one family of equipment. Its curves are read at the enhancement level, from 0.
class EnhanceConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    GrowthRate* successChance = nullptr;
    int maxLevel = 0;
    bool canDowngradeOnFail = true;
    float downgradeChance = 0;
    bool canDestroyOnFail = true;
    /// The material is `upgradeItem`; otherwise it is another copy of the item.
    bool requireEnhanceStone = false;
    Item* upgradeItem = nullptr;
    bool useDurability = false;
    std::vector<RepairItem*> repairItems;
    int durabilityReduction = 0;
    Item* failSafeItem = nullptr;
    GrowthRate* failSafeCost = nullptr;
    GrowthRate* mainStatGrowthRate = nullptr;
};

}  // namespace game
