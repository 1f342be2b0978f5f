#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace game {

/// The stats of the hero and of other characters. Those whose unit is "%" hold fractions.
NAMED_ENUM(Stat, Str, Con, Dex, Int, Men = 5, MaxHp, MaxMana, PAtk, MAtk, AtkSpd, HpRegen = 12, ManaRegen, MoveSpeed,
           Accuracy, Evasion, CritChance, CritDamage, PDef = 20, Mdef, MiningPower, WoodcuttingPower, MagicFind,
           XpMultiplier, MobSpawn, GoldMultiplier, OfflineRate, Atk, MiningSpeed, WoodcuttingSpeed,
           MiningMultiLoot = 33, WoodcuttingMultiLoot, MiningProficiency, WoodcuttingProficiency, MiningAtk,
           WoodcuttingAtk, AllExp, CombatExp, MiningExp, WoodcuttingExp, CombatOfflineRate, MiningOfflineRate,
           WoodcuttingOfflineRate, MiningCritChance = 49, MiningCritDamage, WoodcuttingCritChance,
           WoodcuttingCritDamage, IncomingDamageReduction, AshPerKillChance);

/// Stats that all heroes of the account share.
NAMED_ENUM(AccountStat, BonfireFuelEfficiency, BonfireMaxFuel, AshChanceT1, AshDiscount, BonfireHeatIncrease,
           RiVavorDiscountPerDay, SmelteryCapacity, SmelterySpeed, SmelteryMulticraft, HunterCostReduction);

/// Stats of the seasonal events.
NAMED_ENUM(EventStat, EasterDamage, EasterCritChance, EasterCritDamage, EasterASpd, EasterDropRate,
           EasterAdditionalTime, EasterMovespeed, EasterBossDamage, EasterSpawnRate, EasterEnemyBuffHp,
           EasterEnemyBuffDrop, SummerSpawnRate, SummerHpReduction, SummerAddedTime, SummerRespawnChance,
           SummerFastSpawnAmount);

/// How a modifier acts. The numbers are the order of calculation; the two percent kinds read 20 as 20 %.
NAMED_ENUM(StatModType, Base = 100, PercentAdd = 200, PercentMult = 300, Flat = 400);

namespace EnumExtensions {

/// The display name; empty for a stat without one.
std::string GetDescription(Stat stat);
std::string GetDescription(AccountStat stat);
std::string GetDescription(EventStat stat);
/// "%" or empty.
std::string GetUnit(Stat stat);
std::string GetUnit(AccountStat stat);
std::string GetUnit(EventStat stat);
/// Stat windows leave it out.
bool IsHidden(Stat stat);

}  // namespace EnumExtensions

}  // namespace game
