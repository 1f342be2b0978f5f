/*
 * Supplies the display name, the unit and the visibility of stats from one constant table for each
 * stat enum. The public functions are thin look-ups that share one search, and the type of the
 * argument selects the table. A stat without a row is no error: it has an empty name and unit and
 * is not hidden.
 */
#include "economy/stats/stat.h"

#include <algorithm>

namespace game::EnumExtensions {
namespace {

// One row of a table. The defaults serve both the rows that leave out trailing fields and the
// result for a stat that has no row.
template <class T>
struct Display {
    T stat;
    const char* name = "";
    const char* unit = "";
    bool hidden = false;
};

// Lets a row say what its last field means. The fields are positional, so a hidden stat without a
// unit still has to spell out the empty unit.
constexpr bool Hidden = true;

// Rows are found by their stat and not by position, so they can be reordered freely, and gaps in
// the enum's numbers need no filler. The two rows with empty names are the attack per level that
// the gathering skills read; they are hidden, so a window that respects the flag does not show a
// nameless line.
constexpr Display<Stat> CharacterStats[] = {
    {Stat::Str, "STR"},
    {Stat::Con, "CON"},
    {Stat::Dex, "DEX"},
    {Stat::Int, "INT"},
    {Stat::Men, "MEN"},
    {Stat::MaxHp, "HP"},
    {Stat::MaxMana, "Mana"},
    {Stat::PAtk, "ATK"},
    {Stat::MAtk, "Magic ATK", "", Hidden},
    {Stat::AtkSpd, "Attack Speed"},
    {Stat::HpRegen, "HP Regeneration"},
    {Stat::ManaRegen, "Mana Regeneration"},
    {Stat::MoveSpeed, "Movement Speed"},
    {Stat::Accuracy, "Accuracy"},
    {Stat::Evasion, "Evasion"},
    {Stat::CritChance, "Crit Chance", "%"},
    {Stat::CritDamage, "Crit Damage", "%"},
    {Stat::PDef, "Phys. Defence"},
    {Stat::Mdef, "Magic Defence"},
    {Stat::MiningPower, "Mining Power"},
    {Stat::WoodcuttingPower, "Woodcutting Power"},
    {Stat::MagicFind, "Magicfind"},
    {Stat::XpMultiplier, "XP Multiplier", "%", Hidden},
    {Stat::MobSpawn, "Mob Spawn Time", "%"},
    {Stat::GoldMultiplier, "Gold Multiplier", "%"},
    {Stat::OfflineRate, "Offline Gains", "%", Hidden},
    {Stat::Atk, "All ATK", "%", Hidden},
    {Stat::MiningSpeed, "Mining Speed", "%"},
    {Stat::WoodcuttingSpeed, "Woodcutting Speed", "%"},
    {Stat::MiningMultiLoot, "Mining Multiloot"},
    {Stat::WoodcuttingMultiLoot, "Woodcutting Multiloot"},
    {Stat::MiningProficiency, "Mining Proficiency", "", Hidden},
    {Stat::WoodcuttingProficiency, "Woodcutting Proficiency", "", Hidden},
    {Stat::MiningAtk, "", "", Hidden},
    {Stat::WoodcuttingAtk, "", "", Hidden},
    {Stat::AllExp, "All XP", "%", Hidden},
    {Stat::CombatExp, "Combat XP", "%", Hidden},
    {Stat::MiningExp, "Mining XP", "%", Hidden},
    {Stat::WoodcuttingExp, "Woodcutting XP", "%", Hidden},
    {Stat::CombatOfflineRate, "Combat Offline Gains", "%", Hidden},
    {Stat::MiningOfflineRate, "Mining Offline Gains", "%", Hidden},
    {Stat::WoodcuttingOfflineRate, "Woodcutting Offline Gains", "%", Hidden},
    {Stat::MiningCritChance, "Mininig Crit Chance", "%", Hidden},
    {Stat::MiningCritDamage, "Mininig Crit Damage", "%", Hidden},
    {Stat::WoodcuttingCritChance, "Woodcutting Crit Chance", "%", Hidden},
    {Stat::WoodcuttingCritDamage, "Woodcutting Crit Damage", "%", Hidden},
    {Stat::IncomingDamageReduction, "Incoming Damage Reduction", "%", Hidden},
    {Stat::AshPerKillChance, "+1 Ash per Kill Chance", "%", Hidden},
};

// No row sets the hidden flag, and `IsHidden` takes only character stats, so setting it here would
// have no effect. Stats without a unit, such as the smeltery's capacity, are plain amounts.
constexpr Display<AccountStat> AccountStats[] = {
    {AccountStat::BonfireFuelEfficiency, "Fuel Efficiency", "%"},
    {AccountStat::BonfireMaxFuel, "Fuel Capacity"},
    {AccountStat::AshChanceT1, "T1 Ash Chance", "%"},
    {AccountStat::AshDiscount, "Ash Upgrades Discount", "%"},
    {AccountStat::BonfireHeatIncrease, "Bonfire Heat Increase", "%"},
    {AccountStat::RiVavorDiscountPerDay, "Librarian Discount Per Day", "%"},
    {AccountStat::SmelteryCapacity, "Smeltery Capacity"},
    {AccountStat::SmelterySpeed, "Smeltery Speed", "%"},
    {AccountStat::SmelteryMulticraft, "Smeltery Multicraft", "%"},
    {AccountStat::HunterCostReduction, "Hunter Cost Reduction", "%"},
};

// These rows exist for the unit alone, as their names are empty. An event stat that is not listed,
// such as `EasterDamage`, gets an empty unit from the fallback.
constexpr Display<EventStat> EventStats[] = {
    {EventStat::EasterCritChance, "", "%"},    {EventStat::EasterCritDamage, "", "%"},
    {EventStat::EasterASpd, "", "%"},          {EventStat::EasterMovespeed, "", "%"},
    {EventStat::EasterSpawnRate, "", "%"},     {EventStat::EasterEnemyBuffHp, "", "%"},
    {EventStat::EasterEnemyBuffDrop, "", "%"}, {EventStat::SummerSpawnRate, "", "%"},
    {EventStat::SummerHpReduction, "", "%"},   {EventStat::SummerRespawnChance, "", "%"},
};

// Taking the table by reference keeps its size, so one search serves tables of different lengths.
// The row is returned by value because the fallback is a temporary; the texts are literals, so the
// copied pointers stay valid.
template <class T, std::size_t Count>
Display<T> Find(const Display<T> (&table)[Count], T stat) {
    // Compares only the stat field of each row. If a stat had two rows, the first would win.
    const auto found = std::ranges::find(table, stat, &Display<T>::stat);
    return found != std::end(table) ? *found : Display<T>{stat};
}

}  // namespace

std::string GetDescription(Stat stat) {
    return Find(CharacterStats, stat).name;
}

std::string GetDescription(AccountStat stat) {
    return Find(AccountStats, stat).name;
}

// Returns an empty text for each event stat as the table stands, so a caller needs a wording of
// its own.
std::string GetDescription(EventStat stat) {
    return Find(EventStats, stat).name;
}

std::string GetUnit(Stat stat) {
    return Find(CharacterStats, stat).unit;
}

std::string GetUnit(AccountStat stat) {
    return Find(AccountStats, stat).unit;
}

std::string GetUnit(EventStat stat) {
    return Find(EventStats, stat).unit;
}

// A new stat without a row counts as visible but has an empty name, so add its row together with
// the enum value.
bool IsHidden(Stat stat) {
    return Find(CharacterStats, stat).hidden;
}

}  // namespace game::EnumExtensions
