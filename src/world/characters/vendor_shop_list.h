#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace game {

class Item;

/// One offer of a vendor, at the item's own cost.
struct VendorItem {
    void Describe(engine::Fields& fields);

    Item* item = nullptr;
    /// How many a day; 0 is unlimited.
    int quantity = 0;
    /// In UTC. The year 1 stands for none.
    engine::DateTime Expiration;
};

/// What one vendor offers.
class VendorShopList : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<VendorItem> Items;
};

}  // namespace game
