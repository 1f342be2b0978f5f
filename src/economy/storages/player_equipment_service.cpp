/*
 * Puts gear on the hero and takes it off, keeping the saved record, the items' effects and the
 * screen in step. Equip and ClearSlot do the actual change and finish with AnnounceChange;
 * WearFromInventory and TakeOff wrap them to move stacks between the bag and the record.
 * `_applied` lists the items whose effects are active, so that Load can remove those of the
 * previous hero. Load then equips the new hero's pieces again one by one, since the save holds
 * only the stacks.
 */
#include "economy/storages/player_equipment_service.h"

#include "economy/items/equippable_item.h"
#include "economy/stats/stats_manager.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/hero_service.h"
#include "ports/inventory_screen.h"
#include "progression/achievements/event_manager.h"

namespace game {

namespace {

const EquippableItem* EquipmentOf(const std::shared_ptr<ItemDetail>& stack) {
    // Yields null for an empty slot, for a stack whose item is missing and for an item that cannot
    // be worn, so callers need a single check.
    return stack ? dynamic_cast<const EquippableItem*>(stack->Item) : nullptr;
}

bool IsSlot(EquipmentType type) {
    static const std::vector<EquipmentType> slots = engine::EnumValues<EquipmentType>();
    return std::ranges::find(slots, type) != slots.end();
}

}  // namespace

PlayerEquipmentService::PlayerEquipmentService(PlayerDataStorageService& storage) : _storage(storage) {
    storage.Loaded.Subscribe(this, &PlayerEquipmentService::Load);
}

std::shared_ptr<ItemDetail> PlayerEquipmentService::Get(EquipmentType type) const {
    return _storage.CurrentHero().equipment.GetOr(type);
}

engine::OrderedMap<std::string, std::string> PlayerEquipmentService::GetEquippedItems() const {
    engine::OrderedMap<std::string, std::string> labels;
    // Every event carries these, so a damaged record's other keys must not make each one slower.
    for (const auto& [type, stack] : _storage.CurrentHero().equipment) {
        // An empty slot that is on record gets an empty label instead of being skipped.
        if (IsSlot(type)) labels.AddAbsent(engine::EnumName(type), stack && stack->Item ? stack->Item->label : "");
    }
    return labels;
}

bool PlayerEquipmentService::Equip(std::shared_ptr<ItemDetail> stack, bool forceEquip) {
    const EquippableItem* item = EquipmentOf(stack);
    if (!item) return false;
    const EquipmentType type = item->equipmentType;
    auto& equipment = _storage.CurrentHero().equipment;
    // Without force, the slot must be on record and empty. With force, whatever is recorded there
    // is overwritten without Unequip, so the caller has to clear the slot first, as
    // WearFromInventory and Load do.
    if (!forceEquip && (!equipment.Contains(type) || Get(type))) return false;

    // Recorded before the events below are raised, so that a listener calling Get already finds
    // the new piece.
    equipment[type] = stack;
    item->Equip(stack->EnhancementLevel);
    _applied.push_back(item);
    if (type == EquipmentType::Weapon1) WeaponChanged.Raise(item->weaponType);
    EventManager::TriggerItemEquipped(type);
    PlayerInventoryService::Instance->CheckEquipmentNotification();
    AnnounceChange(type);
    return true;
}

// The record lets go of the stack here, so a caller that wants to keep it must fetch it with Get
// beforehand. An empty slot returns false and announces nothing.
bool PlayerEquipmentService::ClearSlot(EquipmentType type) {
    const EquippableItem* item = EquipmentOf(Get(type));
    if (!item) return false;
    item->Unequip();
    std::erase(_applied, item);
    _storage.CurrentHero().equipment[type] = nullptr;
    AnnounceChange(type);
    return true;
}

bool PlayerEquipmentService::WearFromInventory(int index) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    if (index < 0 || index >= inventory.MaxSlots()) return false;
    // This copy and `worn` keep both pieces alive while they are in neither the bag nor the
    // record.
    const auto stack = inventory.Items()[index];
    const EquippableItem* item = EquipmentOf(stack);
    if (!item) return false;

    const PlayerInventoryService::OverflowHold hold(inventory);
    const auto worn = Get(item->equipmentType);
    // The old piece comes off first, so that its effects are gone before Equip applies the new
    // ones. The result is ignored because the slot may well be empty.
    ClearSlot(item->equipmentType);
    inventory.RemoveAtPosition(index);
    // The old piece takes the slot that has just been freed. AddToPosition refuses if a listener
    // has filled that slot in the meantime, and then ForceAdd takes the piece.
    if (worn && !inventory.AddToPosition(worn, index)) inventory.ForceAdd(worn);
    return Equip(stack, true);
}

bool PlayerEquipmentService::TakeOff(EquipmentType type) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    const auto worn = Get(type);
    // Free space is checked before ClearSlot, so with a full bag the gear simply stays on.
    if (inventory.FreeSlots() == 0 || !ClearSlot(type)) return false;
    inventory.ForceAdd(worn);
    return true;
}

void PlayerEquipmentService::Load() {
    // The hero's stats have just been rebuilt, but the account's and the events' still carry the last hero's gear.
    for (const EquippableItem* item : std::exchange(_applied, {})) StatsManager::RemoveAllModifiersFromSource(item);
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->ClearEquipment();

    HeroModel& hero = _storage.CurrentHero();
    // Only a damaged file names other slots, and it may name any number; an item kept under one waits in the bag's
    // overflow.
    const std::size_t unknown = hero.equipment.RemoveIf([&](EquipmentType type, const auto& stack) {
        if (IsSlot(type)) return false;
        if (stack && stack->Item) hero.tempStorage.push_back(stack);
        return true;
    });
    if (unknown > 0) {
        engine::Log::Warning(
            fmt::format("The hero's equipment named {} slots that the game does not have; they are left out", unknown));
    }
    for (EquipmentType type : engine::EnumValues<EquipmentType>()) {
        // Empties the slot before Equip fills it, and creates the entry if the record lacks it.
        // Equip without force depends on that entry being there.
        const auto stack = std::exchange(hero.equipment[type], nullptr);
        // The item's own type decides: a piece recorded under Weapon1 whose type is another one is
        // moved to `tempStorage` instead of being worn.
        if (const EquippableItem* item = EquipmentOf(stack); item && item->equipmentType == type) {
            Equip(stack, true);
        } else if (stack && stack->Item) {
            // It no longer belongs in this slot, and forcing it into its own would destroy what is worn there.
            hero.tempStorage.push_back(stack);
        } else if (stack) {
            engine::Log::Warning(fmt::format("No item has the guid \"{}\" of the gear worn as {}; it is left out",
                                             stack->itemGuid, engine::EnumName(type)));
        }
    }
}

void PlayerEquipmentService::AnnounceChange(EquipmentType type) {
    // Reads the slot through Get, so the record must already be updated; after ClearSlot the
    // screen receives null. Both callers have also applied or removed the item's effects by now,
    // which the forced vitality update at the end relies on.
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->SetEquipment(type, Get(type));
    EquipmentChanged.Raise(type);
    HeroService::Instance->HeroVitality.ForceUpdate();
}

}  // namespace game
