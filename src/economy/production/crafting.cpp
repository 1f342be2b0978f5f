/*
 * Crafts a recipe immediately by swapping its inputs for its outputs in the current inventory.
 * Room and materials are both checked before the first change, so an ordinary refusal leaves the
 * inventory as it was.
 */
#include "economy/production/crafting.h"

#include "economy/items/item.h"
#include "economy/production/recipe.h"
#include "economy/storages/player_inventory_service.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/save/item_detail.h"

namespace game::crafting {

bool HasRoomFor(const Recipe& recipe) {
    // Measured while the inputs are still held, so slots that crafting would empty do not count.
    return PlayerInventoryService::Instance->FreeSlots() >= std::ssize(recipe.outputItems);
}

bool TryCraft(const Recipe& recipe) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    const auto isHeld = [&](const auto& input) { return inventory.Count(input->Item) >= input->Amount; };
    if (!HasRoomFor(recipe) || !std::ranges::all_of(recipe.inputItems, isHeld)) return false;

    const PlayerInventoryService::OverflowHold hold(inventory);
    if (!inventory.TryRemoveMany(recipe.inputItems)) {
        // Reached only if removal fails although every input was just found, and thrown before
        // outputs are added, so nothing is made for free.
        throw std::runtime_error("Почему-то не удалось удалить предметы из инвентаря");
    }
    for (auto& output : recipe.Outputs()) inventory.ForceAdd(std::move(output));

    // Only the first output is logged, so a recipe needs at least one.
    const ItemDetail& made = *recipe.outputItems.front();
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::ItemCrafted, static_cast<float>(made.Amount))
                             .AddParameter(ParameterNames::ItemName, made.Item->label));
    return true;
}

}  // namespace game::crafting
