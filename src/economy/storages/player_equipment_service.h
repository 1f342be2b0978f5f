#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/items/weapon_type.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class EquippableItem;
struct ItemDetail;
class PlayerDataStorageService;
enum class EquipmentType;

/// What the current hero wears, one stack to a slot, and the stats that it gives.
class PlayerEquipmentService : public engine::Service, public engine::Published<PlayerEquipmentService> {
public:
    engine::Event<EquipmentType> EquipmentChanged;
    /// When a weapon is put on, not when it is taken off.
    engine::Event<WeaponType> WeaponChanged;

    explicit PlayerEquipmentService(PlayerDataStorageService& storage);

    /// Null for an empty slot.
    std::shared_ptr<ItemDetail> Get(EquipmentType type) const;
    /// The worn item's label, or an empty text, by the name of each slot.
    engine::OrderedMap<std::string, std::string> GetEquippedItems() const;

    /// Into an empty slot only, unless forced. The caller takes the stack from wherever it was.
    bool Equip(std::shared_ptr<ItemDetail> stack, bool forceEquip = false);
    /// The caller keeps the stack.
    bool ClearSlot(EquipmentType type);

    /// Swaps an inventory slot's stack with what is worn in its place. The caller saves.
    bool WearFromInventory(int index);
    /// Moves a worn stack to the inventory, if that has a free slot. The caller saves.
    bool TakeOff(EquipmentType type);

private:
    void Load();
    void AnnounceChange(EquipmentType type);

    PlayerDataStorageService& _storage;
    /// Whose modifiers are applied. After a hero switch the save no longer tells.
    std::vector<const EquippableItem*> _applied;
};

}  // namespace game
