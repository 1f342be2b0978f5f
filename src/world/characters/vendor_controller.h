#pragma once

#include <string>

#include "world/characters/npc_controller.h"

namespace game {

class VendorShopList;
struct VendorItem;

/// Sells a list of items for gold, on the inventory window's shop page.
class VendorController : public NpcController {
public:
    static constexpr int Unlimited = -1;

    void Describe(engine::Fields& fields) override;
    void Interact() override;

    /// What is left of it today, or `Unlimited`.
    int GetStock(const VendorItem& offer) const;
    /// Changes nothing when the stock, the gold or the room in the inventory is lacking.
    void Buy(const VendorItem& offer, int amount);

    /// The key under which purchases are counted.
    std::string vendorName;
    VendorShopList* shopList = nullptr;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
