#pragma once

#include "engine/core/enum_names.h"

// The game's basic vocabulary. Saves hold these numbers and names, so neither may change.
namespace game {

NAMED_ENUM(CurrencyType, Gold = 0, Skillpoint = 1, Firestone = 3, Gem = 4, AshT1 = 5, TalentPoint = 6, EasterEvent = 7,
           HuntingKey = 8, EventTicket = 9, Summer = 10, TowerEssence = 11, MiningPoint = 12, WoodcuttingPoint = 13);
NAMED_ENUM(SkillName, Combat, Mining, Woodcutting);
NAMED_ENUM(PlayerClass, Novice, Warrior, Mage, Rogue);
NAMED_ENUM(EquipmentType, Helmet, Chest, Boots, Legs, Belt, Amulet, Ring, Weapon1, Weapon2, Potion, Axe, Pickaxe);

/// Whether each hero has their own amount, as opposed to one for the account.
constexpr bool IsHeroCurrency(CurrencyType type) {
    using enum CurrencyType;
    return type == Gold || type == Skillpoint || type == TalentPoint || type == MiningPoint || type == WoodcuttingPoint;
}

/// Jewellery wears no durability.
constexpr bool IsJewellery(EquipmentType type) {
    return type == EquipmentType::Belt || type == EquipmentType::Amulet || type == EquipmentType::Ring;
}

}  // namespace game
