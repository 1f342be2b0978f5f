/*
 * Runs the common frame for using an item: `Use` takes the cost and then calls the subclass's
 * `ApplyEffect`. `RevertItem` goes the other way and removes an unused item from storage.
 */
#include "economy/items/usable_item.h"

#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "foundation/save/item_detail.h"
#include "ports/inventory_screen.h"

namespace game {

void UsableItem::Describe(engine::Fields& fields) {
    Item::Describe(fields);
    fields("spendable", spendable);
}

void UsableItem::Use() {
    if (spendable) {
        PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
        // Payment comes first, so an effect that throws has already cost the item.
        inventory.Remove(this, 1);
        // Once the last one is gone, the screen must not keep a selection pointing at it.
        if (inventory.Count(this) == 0 && IInventoryScreen::Instance) IInventoryScreen::Instance->ClearSelection();
    }
    ApplyEffect();
}

bool UsableItem::RevertItem() {
    const auto takeFrom = [this](ItemSlots& slots) {
        auto stack = InventoryExtensions::GetItemByCondition(slots, [this](auto* held) { return IsThisItem(held); });
        if (stack) InventoryExtensions::RemoveItemFromInventory(slots, stack);
        return stack != nullptr;
    };
    // The stash is searched only when the inventory had none, so one call takes from one place.
    return takeFrom(PlayerInventoryService::Instance->Items()) || takeFrom(StashService::Instance->Items());
}

bool UsableItem::IsThisItem(const ItemDetail* stack) const {
    // Empty slots never match; items are compared by guid, not by address.
    return stack && stack->Item && stack->Item->guid == guid;
}

}  // namespace game
