#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

class Item;

/// A stack of one item. The save knows the item by its guid; content writes `{"item": "Items/CopperBar", "amount": 3}`.
struct ItemDetail {
    static constexpr int MaxDurability = 100;

    ItemDetail() = default;
    /// Gear that wears starts at full durability.
    explicit ItemDetail(game::Item* item, int amount = 1, int enhancementLevel = 0);

    void AddCount(int amount);
    void Describe(engine::Fields& fields);

    /// Null when the saved guid names no item any more.
    game::Item* Item = nullptr;
    int Amount = 0;
    /// As it was read, so that a stack whose item is gone is written back unchanged.
    std::string itemGuid;
    /// The item level of old saves.
    int Level = 0;
    int EnhancementLevel = 0;
    std::optional<int> Durability;

private:
    void ApplyDurabilityRule();
};

/// Slots, of which the empty ones are null.
using ItemSlots = std::vector<std::shared_ptr<ItemDetail>>;
/// No storage of the game has more slots than this.
inline constexpr int MostSlots = 125;

namespace InventoryExtensions {

/// The first entry that meets the condition, which is offered the empty ones too.
std::shared_ptr<ItemDetail> GetItemByCondition(const ItemSlots& slots,
                                               const std::function<bool(const ItemDetail*)>& condition);
/// Takes one unit, or else the whole stack, and tells nobody.
void RemoveItemFromInventory(ItemSlots& slots, std::shared_ptr<ItemDetail> stack);

}  // namespace InventoryExtensions

}  // namespace game
