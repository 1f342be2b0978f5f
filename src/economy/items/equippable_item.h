#pragma once

#include "economy/items/item.h"
#include "economy/items/weapon_type.h"
#include "economy/stats/stat_modification.h"

namespace engine {
class AnimatorController;
}

namespace game {

class EnhanceConfig;
enum class EquipmentType;

/// An item that is worn in one slot and changes the player's stats while it is.
class EquippableItem : public Item {
public:
    void Describe(engine::Fields& fields) override;
    TradableDescription GetDescription(int tier) const override;

    /// What it gives at an enhancement level.
    virtual std::vector<StatModification> GetStats(int /*level*/) const { return itemStats; }
    void Equip(int level) const;
    void Unequip() const;

    EquipmentType equipmentType{};
    WeaponType weaponType = WeaponType::OneHandedSword;
    std::vector<StatModification> itemStats;
    /// Of an axe or a pickaxe.
    int ToolTier = 0;
    /// A weapon's own drawing in the hero's hand, in place of the one that its type has in every look; null for that.
    engine::AnimatorController* heldLook = nullptr;
};

/// Equipment whose main stat grows with its enhancement level.
class UpgradableItem : public EquippableItem {
public:
    void Describe(engine::Fields& fields) override;
    TradableDescription GetDescription(int tier) const override;
    std::vector<StatModification> GetStats(int level) const override;
    /// The main stat, scaled for the level.
    StatModification CalculateStat(int level) const;

    EnhanceConfig* enhanceConfig = nullptr;
    StatModification primaryStat;

private:
    bool IsMainStat(const StatModification& modification) const;
};

}  // namespace game
