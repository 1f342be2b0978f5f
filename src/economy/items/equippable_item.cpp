/*
 * Turns worn equipment into stat modifiers, and into the text of its description. Both paths ask
 * the virtual `GetStats`, so an upgradable item gets its level-scaled main stat into the modifiers
 * without an `Equip` of its own. `Equip` and `Unequip` are tied together by the item's address,
 * which serves as the source of its modifiers. Flat modifications are excluded throughout:
 * `Describe` checks for them and the text builder throws on one.
 */
#include "economy/items/equippable_item.h"

#include <algorithm>

#include "economy/enhancing/enhance_config.h"
#include "economy/stats/stats_manager.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "foundation/config/growth_rate.h"
#include "foundation/enums.h"
#include "hero/combat/auto_attacker.h"
#include "hero/hero_service.h"

namespace game {

namespace {

/// "+5% Crit Chance". Equipment carries no flat modifications.
std::string StatLine(const StatModification& modification, float value) {
    // Types other than `Base` and `Flat` are shown as percentages with the value unscaled, so 5
    // reads as 5%.
    std::string unit = "%";
    if (modification.ModificationType == StatModType::Base) {
        unit = modification.Stat.GetUnit();
        // A base stat measured in percent is stored as a fraction: 0.05 becomes 5 before the sign
        // and unit are added.
        if (unit == "%") value *= 100;
    } else if (modification.ModificationType == StatModType::Flat) {
        throw std::out_of_range("Equipment cannot show a flat modification");
    }
    return engine::format::Signed(value) + unit + " " + modification.Stat.GetDescription();
}

template <class Line>
std::string JoinLines(const std::vector<StatModification>& modifications, Line line) {
    std::string text;
    for (const StatModification& modification : modifications) {
        // Comparing addresses with the first element puts a break between lines but none in front.
        // The loop must go by reference, as a copy would never match.
        if (&modification != &modifications.front()) text += '\n';
        text += line(modification);
    }
    return text;
}

}  // namespace

void EquippableItem::Describe(engine::Fields& fields) {
    Item::Describe(fields);
    fields.Required("equipmentType", equipmentType);
    fields("weaponType", weaponType);
    fields("itemStats", itemStats);
    fields("toolTier", ToolTier);
    fields("heldLook", heldLook);
    // Catches at description time what would otherwise throw in `StatLine` when a player opens the
    // tooltip.
    fields.Check(std::ranges::count(itemStats, StatModType::Flat, &StatModification::ModificationType) == 0,
                 "equipment carries no flat modifications");
}

TradableDescription EquippableItem::GetDescription(int tier) const {
    const auto line = [](const StatModification& stat) {
        return stat.Stat.StatType == UnifiedStatType::CharacterStat ? StatLine(stat, stat.GetValue()) : "";
    };
    TradableDescription description = Item::GetDescription(tier);
    description.EquipmentType = engine::EnumName(equipmentType);
    // Stat lines take the place of the text; gear without stats keeps its description.
    if (const std::vector<StatModification> stats = GetStats(tier); !stats.empty()) {
        description.Stats = JoinLines(stats, line);
        description.Text.clear();
    }
    return description;
}

void EquippableItem::Equip(int level) const {
    // The item itself is passed as the source, so `Unequip` can remove the modifiers without
    // knowing the level they were made for.
    for (const StatModification& modification : GetStats(level)) StatsManager::AddModifier(modification, this, 0);
}

void EquippableItem::Unequip() const {
    StatsManager::RemoveAllModifiersFromSource(this);
    // Only gear of type `Weapon1` goes on to the attacker; for other gear, removing the modifiers
    // is all there is to do.
    if (equipmentType != EquipmentType::Weapon1) return;
    // There may be no attacker at the moment; `nullopt` tells it that no weapon is held.
    if (AutoAttacker* attacker = HeroService::Instance->AutoAttacker()) attacker->ApplyWeapon(std::nullopt);
}

void UpgradableItem::Describe(engine::Fields& fields) {
    EquippableItem::Describe(fields);
    fields.Required("enhanceConfig", enhanceConfig);
    fields.Required("primaryStat", primaryStat);
}

TradableDescription UpgradableItem::GetDescription(int tier) const {
    const auto line = [](const StatModification& stat) { return StatLine(stat, stat.BaseValue); };
    TradableDescription description = EquippableItem::GetDescription(tier);
    std::vector<StatModification> others = GetStats(tier);
    if (others.empty()) return description;
    // The main stat is shown under the name, so it is taken out of the list to avoid appearing
    // twice. The later `JoinLines` replaces the stat text built by the base class.
    const auto main = std::ranges::find_if(others, [this](const auto& stat) { return IsMainStat(stat); });
    if (main != others.end()) others.erase(main);
    description.Name += "\n" + line(primaryStat);
    description.Stats = JoinLines(others, line);
    return description;
}

// Works on a copy, so the asset's `itemStats` stay as configured. The scaled main stat is appended
// last. If the list already holds the main stat, an error is logged and the list is returned as it
// is, without any growth.
std::vector<StatModification> UpgradableItem::GetStats(int level) const {
    std::vector<StatModification> stats = itemStats;
    if (std::ranges::any_of(stats, [this](const auto& stat) { return IsMainStat(stat); })) {
        engine::Log::Error("Substats contain MainStat");
    } else {
        stats.push_back(CalculateStat(level));
    }
    return stats;
}

StatModification UpgradableItem::CalculateStat(int level) const {
    // The growth value is a multiplier on the base: a base of 10 with a growth value of 1.5 gives
    // 15.
    const float factor = enhanceConfig->mainStatGrowthRate->GetGrowthValue(static_cast<float>(level));
    // Stat and type are carried over unchanged, which is how `IsMainStat` still recognises the
    // scaled copy.
    return {.Stat = primaryStat.Stat,
            .ModificationType = primaryStat.ModificationType,
            .BaseValue = primaryStat.BaseValue * factor};
}

bool UpgradableItem::IsMainStat(const StatModification& modification) const {
    // Both parts must match, so a substat on the same stat with another modification type is
    // allowed.
    return modification.Stat == primaryStat.Stat && modification.ModificationType == primaryStat.ModificationType;
}

}  // namespace game
