#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class EnhanceConfig;
class EquippableItem;
class Item;
struct ItemDetail;
class PlayerDataStorageService;
class PlayerInventoryService;

NAMED_ENUM(EnhanceResult, Success, Fail, FailDowngraded, Destroyed);
NAMED_ENUM(EnhanceEquipmentType, Jewelry, Other);

/// Enhances and repairs the equipment in the inventory. Each failure makes the account's next attempt likelier.
class EnhanceStationService : public engine::Service, public engine::Published<EnhanceStationService> {
public:
    using Stack = std::shared_ptr<ItemDetail>;

    engine::Event<const Stack&, EnhanceResult> OnEnhanceAttempted;

    EnhanceStationService(PlayerInventoryService& inventory, PlayerDataStorageService& storage);

    /// Null unless the stack's item is upgradable.
    static const EnhanceConfig* Config(const ItemDetail* stack);
    static EnhanceEquipmentType GetEnhanceEquipmentType(const EquippableItem& item);
    int GetFailStacks() const;

    float GetSuccessChance(const ItemDetail* stack) const;
    /// The fail-safe items that one attempt costs.
    Stack GetFailSave(const ItemDetail& stack) const;
    bool HasFailSafeItems(const ItemDetail& stack) const;
    /// Whether the inventory holds an enhance stone for it.
    bool HasEnoughCurrency(const ItemDetail& stack) const;
    bool CanUpgrade(const ItemDetail* stack, bool useFailSafe) const;
    /// One attempt, or silently none. `fodderPositon` is the slot of the copy that is used where no stone is.
    void TryUpgrade(Stack stack, bool useFailSafe, int fodderPositon);

    /// Whether the material is a spare copy of the stack's item at level 0, or one of its repair items.
    static bool IsRepairMaterial(const ItemDetail& stack, const ItemDetail& material);
    static int GetRepairDurability(const ItemDetail& material);
    /// Uses up one repair item, or a whole spare copy, from the inventory. False when it changed nothing.
    bool TryRepair(const Stack& stack, Stack material);

private:
    bool ConsumeMaterial(const ItemDetail& stack, int fodderPositon);
    EnhanceResult ProcessUpgradeResult(ItemDetail& stack, bool success, bool useFailSafe);

    PlayerInventoryService& _inventory;
    PlayerDataStorageService& _storage;
};

}  // namespace game
