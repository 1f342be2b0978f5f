/*
 * Runs enhancement attempts and repairs on stacks in the player's inventory. TryUpgrade checks the
 * request, takes the material, rolls against GetSuccessChance and lets ProcessUpgradeResult change
 * or remove the stack. It then updates the account's fail stacks, raises the event and saves. The
 * rules come from the EnhanceConfig of the item, and a stack without one is turned away by the
 * checks. Repair is a separate path that shares the config and the inventory.
 */
#include "economy/enhancing/enhance_station_service.h"

#include <algorithm>
#include <stdexcept>

#include "economy/enhancing/enhance_config.h"
#include "economy/items/equippable_item.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/trader.h"
#include "engine/core/random.h"
#include "foundation/config/growth_rate.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"

namespace game {

namespace {

// Relative to the base chance: each fail stack adds a tenth of it.
constexpr float BonusPerFailStack = 0.1f;
/// Above this chance, fail stacks count for a quarter.
constexpr float SoftCap = 0.7f, ShareAboveSoftCap = 0.25f;
constexpr float LeastChance = 0.01f;
constexpr float DestroyChanceWithFailSafe = 0.4f;
constexpr int RepairByCopy = 10;

int FailSafeCost(const EnhanceConfig& config, int level) {
    // Fractions round up, so a curve value of 2.1 costs 3 items.
    return config.failSafeCost ? engine::CeilToInt(config.failSafeCost->GetGrowthValue(static_cast<float>(level))) : 0;
}

}  // namespace

EnhanceStationService::EnhanceStationService(PlayerInventoryService& inventory, PlayerDataStorageService& storage)
    : _inventory(inventory), _storage(storage) {}

const EnhanceConfig* EnhanceStationService::Config(const ItemDetail* stack) {
    // Null stacks and items of other classes both end as null here, which lets callers use one
    // test for "cannot be enhanced".
    const auto* item = stack ? dynamic_cast<const UpgradableItem*>(stack->Item) : nullptr;
    return item ? item->enhanceConfig : nullptr;
}

EnhanceEquipmentType EnhanceStationService::GetEnhanceEquipmentType(const EquippableItem& item) {
    return IsJewellery(item.equipmentType) ? EnhanceEquipmentType::Jewelry : EnhanceEquipmentType::Other;
}

int EnhanceStationService::GetFailStacks() const {
    return _storage.Model().Currency.failstacks;
}

float EnhanceStationService::GetSuccessChance(const ItemDetail* stack) const {
    const EnhanceConfig* config = Config(stack);
    if (!config) return 0;
    const float base = config->successChance->GetGrowthValue(static_cast<float>(stack->EnhancementLevel), true);
    // At a base of 0.5, three fail stacks add 0.15 for a chance of 0.65.
    const float bonus = base * BonusPerFailStack * static_cast<float>(GetFailStacks());
    float chance = base + bonus;
    // A base already at the soft cap keeps its full value and only its bonus shrinks: 0.8 with
    // five stacks is 0.8 + 0.4 * 0.25 = 0.9.
    if (base >= SoftCap) {
        chance = base + bonus * ShareAboveSoftCap;
    } else if (chance > SoftCap) {
        // Here just the part above the cap shrinks: 0.5 with ten stacks would be 1.0 and becomes
        // 0.7 + 0.3 * 0.25 = 0.775.
        chance = SoftCap + (chance - SoftCap) * ShareAboveSoftCap;
    }
    return engine::Clamp(chance, LeastChance, 1.f);
}

EnhanceStationService::Stack EnhanceStationService::GetFailSave(const ItemDetail& stack) const {
    const EnhanceConfig* config = Config(&stack);
    if (!config) return nullptr;
    // The result can hold a null item when the config names no fail-safe, so callers must check
    // Item as well as the pointer.
    return std::make_shared<ItemDetail>(config->failSafeItem, FailSafeCost(*config, stack.EnhancementLevel));
}

bool EnhanceStationService::HasFailSafeItems(const ItemDetail& stack) const {
    const Stack cost = GetFailSave(stack);
    return cost && cost->Item && _inventory.Count(cost->Item) >= cost->Amount;
}

bool EnhanceStationService::HasEnoughCurrency(const ItemDetail& stack) const {
    const EnhanceConfig* config = Config(&stack);
    return config && _inventory.Count(config->upgradeItem) > 0;
}

bool EnhanceStationService::CanUpgrade(const ItemDetail* stack, bool useFailSafe) const {
    const EnhanceConfig* config = Config(stack);
    return config && stack->Amount > 0 && (!useFailSafe || HasFailSafeItems(*stack)) &&
           (!config->upgradeItem || HasEnoughCurrency(*stack));
}

void EnhanceStationService::TryUpgrade(Stack stack, bool useFailSafe, int fodderPositon) {
    // CanUpgrade goes first because it rules out a null stack and a missing config, both of which
    // the level check dereferences.
    if (!CanUpgrade(stack.get(), useFailSafe) || stack->EnhancementLevel >= Config(stack.get())->maxLevel) return;
    // The stack must be in the inventory before anything is taken. From here on the material is
    // spent, whatever the roll gives.
    if (_inventory.IndexOf(stack.get()) < 0 || !ConsumeMaterial(*stack, fodderPositon)) return;

    // The chance is read before the fail stacks change below, so this attempt still benefits from
    // them.
    const bool success = GetSuccessChance(stack.get()) >= engine::Random::Value();
    const EnhanceResult result = ProcessUpgradeResult(*stack, success, useFailSafe);
    // Updated before the event, so listeners see the new count. The addition is done in double and
    // cannot overflow an int.
    _storage.Model().Currency.failstacks = success ? 0 : engine::ToInt(GetFailStacks() + 1.0);
    // The stack parameter is a shared pointer held by value, so listeners get a live object even
    // when the item was destroyed.
    OnEnhanceAttempted.Raise(stack, result);
    SavingService::Instance->SaveGame();
}

bool EnhanceStationService::IsRepairMaterial(const ItemDetail& stack, const ItemDetail& material) {
    const EnhanceConfig* config = Config(&stack);
    if (!config || &stack == &material) return false;
    // An enhanced copy is refused, so it cannot be used up by a repair.
    if (material.Item == stack.Item) return material.EnhancementLevel == 0;
    return std::ranges::any_of(config->repairItems, [&](const Item* item) { return item == material.Item; });
}

int EnhanceStationService::GetRepairDurability(const ItemDetail& material) {
    const auto* repairItem = dynamic_cast<const RepairItem*>(material.Item);
    return repairItem ? repairItem->repairAmount : RepairByCopy;
}

bool EnhanceStationService::TryRepair(const Stack& stack, Stack material) {
    const int slot = _inventory.IndexOf(material.get());
    if (!stack || slot < 0 || !IsRepairMaterial(*stack, *material)) return false;
    // Refused before anything is used up: items without durability and items already at the
    // maximum.
    if (!stack->Durability || *stack->Durability >= ItemDetail::MaxDurability) return false;

    stack->Durability = std::min(*stack->Durability + GetRepairDurability(*material), ItemDetail::MaxDurability);
    // A copy gives up its whole slot, while a repair item loses a single unit.
    return material->Item == stack->Item ? _inventory.RemoveAtPosition(slot) : _inventory.Remove(material->Item, 1);
}

bool EnhanceStationService::ConsumeMaterial(const ItemDetail& stack, int fodderPositon) {
    const EnhanceConfig& config = *Config(&stack);
    // With stones required but no upgradeItem set, the attempt costs no material.
    if (config.requireEnhanceStone) return !config.upgradeItem || _inventory.Remove(config.upgradeItem, 1);

    if (fodderPositon < 0 || fodderPositon >= _inventory.MaxSlots()) return false;
    // The bounds check above must come first, as the slot number is used directly as an index. The
    // stack being enhanced cannot serve as its own fodder.
    const ItemDetail* fodder = _inventory.Items()[fodderPositon].get();
    return fodder && fodder != &stack && fodder->Item == stack.Item && _inventory.RemoveAtPosition(fodderPositon);
}

EnhanceResult EnhanceStationService::ProcessUpgradeResult(ItemDetail& stack, bool success, bool useFailSafe) {
    // TryUpgrade checks both first; reaching either here means a caller skipped those checks.
    const EnhanceConfig* upgradable = Config(&stack);
    if (!upgradable) throw std::logic_error("Item not upgradable");
    if (stack.EnhancementLevel >= upgradable->maxLevel) throw std::logic_error("Enhancement level exceeded");
    const EnhanceConfig& config = *upgradable;
    int& level = stack.EnhancementLevel;
    // Paid on success and failure alike, and before the level changes, because the cost depends on
    // the current level.
    if (useFailSafe) Trader::Spend(config.failSafeItem, static_cast<float>(FailSafeCost(config, level)));
    if (success) {
        ++level;
        return EnhanceResult::Success;
    }

    // Wear applies to every failure, including one that goes on to destroy the item.
    if (config.useDurability && stack.Durability) {
        stack.Durability = std::max(0, *stack.Durability - config.durabilityReduction);
    }
    if (config.canDestroyOnFail) {
        // Without a fail-safe the item is always lost. With one, a roll up to 0.4 still destroys
        // it and a higher roll falls through to the downgrade.
        if (!useFailSafe || engine::Random::Value() <= DestroyChanceWithFailSafe) {
            _inventory.RemoveAtPosition(_inventory.IndexOf(&stack));
            return EnhanceResult::Destroyed;
        }
    } else if (!config.canDowngradeOnFail || level == 0 || useFailSafe ||
               engine::Random::Value() > config.downgradeChance) {
        return EnhanceResult::Fail;
    }
    // The floor matters for a level 0 item that the fail-safe has just spared from destruction.
    level = std::max(0, level - 1);
    return EnhanceResult::FailDowngraded;
}

}  // namespace game
