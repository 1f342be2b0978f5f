/*
 * Converts a stack of one item between its saved form and memory, and changes the stacks held in
 * inventory slots. Reading takes one of two paths, chosen by which key is present, and both end by
 * settling durability from the item found. Removal empties a slot and never erases it, so the
 * other slots keep their positions.
 */
#include "foundation/save/item_detail.h"

#include "economy/guid_index.h"
#include "economy/items/equippable_item.h"
#include "foundation/enums.h"
#include "foundation/save/record_fields.h"

namespace game {

ItemDetail::ItemDetail(game::Item* item, int amount, int enhancementLevel)
    : Item(item), Amount(amount), EnhancementLevel(enhancementLevel) {
    ApplyDurabilityRule();
}

void ItemDetail::AddCount(int amount) {
    // Added as doubles, which hold the sum of two ints exactly, so nothing overflows before the
    // conversion.
    Amount = engine::ToInt(static_cast<double>(Amount) + amount);
}

void ItemDetail::ApplyDurabilityRule() {
    const auto* gear = dynamic_cast<const UpgradableItem*>(Item);
    if (!gear) return;
    // Jewellery carries no durability. Other gear keeps what it has, say 40, and gets 100 when it
    // has none.
    Durability = IsJewellery(gear->equipmentType) ? std::nullopt : std::optional(Durability.value_or(MaxDurability));
}

void ItemDetail::Describe(engine::Fields& fields) {
    if (fields.IsReading() && fields.Source().Find("item") && !fields.Source().Find("itemGuid")) {
        Amount = 1;
        fields.Required("item", Item);
        fields("amount", Amount);
        fields("enhancementLevel", EnhancementLevel);
        return ApplyDurabilityRule();
    }

    if (Item) itemGuid = Item->guid;
    // A count below nothing would take from the other stacks of the item wherever they are added up.
    CountField(fields, "Amount", Amount);
    NeededText(fields, "itemGuid", itemGuid);
    CountField(fields, "Level", Level);
    CountField(fields, "EnhancementLevel", EnhancementLevel);
    fields("Durability", Durability);
    if (Durability) NotBelowZero(fields, "Durability", *Durability);
    if (fields.IsReading()) {
        // The durability rule needs the item's type, so the lookup comes first. With no item
        // found, the durability stays as read.
        Item = ItemsConfig::Instance->GetItemByKey(itemGuid);
        ApplyDurabilityRule();
    }
}

std::shared_ptr<ItemDetail> InventoryExtensions::GetItemByCondition(
    const ItemSlots& slots, const std::function<bool(const ItemDetail*)>& condition) {
    const auto found = std::ranges::find_if(slots, [&](const auto& stack) { return condition(stack.get()); });
    return found == slots.end() ? nullptr : *found;
}

void InventoryExtensions::RemoveItemFromInventory(ItemSlots& slots, std::shared_ptr<ItemDetail> stack) {
    if (stack->Item && stack->Item->stackable && stack->Amount > 1) return stack->AddCount(-1);
    // Matched by pointer, so an equal stack in another slot stays.
    if (const auto slot = std::ranges::find(slots, stack); slot != slots.end()) *slot = nullptr;
}

}  // namespace game
