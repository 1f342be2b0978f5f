/*
 * Runs mining and woodcutting on one interactable at a time. StartGather creates a GatheringNode,
 * wires its events and sets the hero attacking; hits arrive in OnNodeHit, and a depleted node
 * comes back through OnNodeDepleted, which gives loot and experience. The active node and
 * interactable are set and cleared together and mark whether gathering is under way. The same
 * stats feed an hourly estimate for offline progress, which is renewed when gathering starts or
 * equipment changes.
 */
#include "economy/gathering/gathering_service.h"

#include "economy/items/equippable_item.h"
#include "economy/loot/loot_drop.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/storages/player_equipment_service.h"
#include "engine/core/random.h"
#include "foundation/enums.h"
#include "foundation/game_service.h"
#include "foundation/save/item_detail.h"
#include "hero/combat/auto_attacker.h"
#include "hero/combat/weapons.h"
#include "hero/hero_service.h"
#include "ports/floating_text.h"
#include "ports/hud.h"
#include "progression/cards/gathering_config.h"
#include "progression/offline/offline_progress_service.h"
#include "world/gathering/gathering_interactable.h"

namespace game {

namespace {

constexpr engine::Color TooWeakColor{1, 0, 0, 1};
constexpr engine::Color CritColor = engine::Color::Rgb(255, 235, 4);

/// The tool and the stats that one gathering skill works with.
struct Craft {
    EquipmentType tool;
    Stat speed, power, critChance, critDamage, multiLoot;
    // A member pointer, so that StartGather can switch weapons without branching on the skill.
    void (AutoAttacker::*takeTool)();
};

const Craft& CraftOf(const GatheringConfig& config) {
    static constexpr Craft Mining{EquipmentType::Pickaxe,
                                  Stat::MiningSpeed,
                                  Stat::MiningPower,
                                  Stat::MiningCritChance,
                                  Stat::MiningCritDamage,
                                  Stat::MiningMultiLoot,
                                  &AutoAttacker::SetAttack<PickaxeWeapon>};
    static constexpr Craft Woodcutting{EquipmentType::Axe,
                                       Stat::WoodcuttingSpeed,
                                       Stat::WoodcuttingPower,
                                       Stat::WoodcuttingCritChance,
                                       Stat::WoodcuttingCritDamage,
                                       Stat::WoodcuttingMultiLoot,
                                       &AutoAttacker::SetAttack<AxeWeapon>};
    if (config.skill == SkillName::Mining) return Mining;
    if (config.skill == SkillName::Woodcutting) return Woodcutting;
    // Combat ends here too, so callers that accept it must handle it before asking for a craft.
    throw std::out_of_range("No weapon for skill " + engine::EnumName(config.skill));
}

void ShowText(engine::Color color, const std::string& text, const GatheringInteractable& over) {
    // Does nothing when no floating text display is present.
    if (IFloatingText::Instance) IFloatingText::Instance->Show(color, text, over.GetObject(), {0, 2}, 18);
}

}  // namespace

GatheringService::GatheringService(PlayerEquipmentService& equipment, PlayerSkillsService& skills,
                                   PlayerStatsCollectionService& stats)
    : _equipment(equipment), _skills(skills), _stats(stats) {
    // Another tool can change the rates. Outside gathering the call returns at once.
    equipment.EquipmentChanged.Subscribe(this, [this] { SetOfflineProgress(); });
}

void GatheringService::StartGather(GatheringInteractable& interactable) {
    const GatheringConfig& config = interactable.Config();
    // Throws for an unsupported skill before any state has changed.
    const Craft& craft = CraftOf(config);
    const auto node = std::make_shared<GatheringNode>(config);
    node->OnDepleted.Subscribe(this, &GatheringService::OnNodeDepleted);
    node->OnHealthChanged.Subscribe(&interactable, &GatheringInteractable::SetHealth);
    // Both fields are set before the attack starts, since OnNodeHit ignores hits that do not match
    // them, and SetOfflineProgress below reads the node.
    _activeInteractable = &interactable;
    _activeNode = node;

    if (AutoAttacker* attacker = HeroService::Instance->AutoAttacker()) {
        (attacker->*craft.takeTool)();
        attacker->StartAttacking(&interactable, GetSpeed(config));
    }
    if (IHud::Instance) IHud::Instance->ShowSkill(config.skill);
    SetOfflineProgress();
    OnStartGather.Raise(*node);
}

void GatheringService::StopGather() {
    // Cleared first: stopping the attacker drops the hero's target, which comes back here.
    const auto node = std::exchange(_activeNode, nullptr);
    // Makes a repeated or nested call harmless: the second one finds no node and raises no event.
    if (!node) return;
    _activeInteractable = nullptr;
    // The local pointer keeps the node alive for listeners, although the field is already empty.
    OnStopGather.Raise(*node);

    OfflineProgressService::Instance->Clear();
    GameService::Instance->SetOfflineProgress();
    if (AutoAttacker* attacker = HeroService::Instance->AutoAttacker()) {
        attacker->StopAttacking();
        attacker->ReturnToDefaultAttack();
    }
    if (IHud::Instance) IHud::Instance->ShowSkill(SkillName::Combat);
}

void GatheringService::OnNodeHit(GatheringInteractable& interactable) {
    // A copy of the pointer, so the node outlives ApplyDamage even if a depletion handler stops
    // the gathering.
    const auto node = _activeNode;
    // Hits on anything but the active interactable are ignored.
    if (!node || _activeInteractable != &interactable) return;
    const GatheringConfig& config = node->Config;
    if (!HasRequiredTool(config)) return ShowText(TooWeakColor, "Tool too weak!", interactable);

    std::int64_t damage = GetPower(config);
    if (GetCritChance(config) > engine::Random::Below1()) {
        // Crit damage is a multiplier: 2 turns a power of 15 into 30.
        damage = engine::ToInt64(GetCritDamage(config) * static_cast<float>(damage));
        ShowText(CritColor, "CRIT!", interactable);
    }
    node->ApplyDamage(damage);
}

bool GatheringService::HasRequiredTool(const GatheringConfig& config) const {
    const auto stack = _equipment.Get(CraftOf(config).tool);
    const auto* tool = stack ? dynamic_cast<const EquippableItem*>(stack->Item) : nullptr;
    // No tool counts as tier 0, which is enough for a node that asks for tier 0.
    return (tool ? tool->ToolTier : 0) >= config.minToolTier;
}

float GatheringService::GetSpeed(const GatheringConfig& config, bool ignoreBuffs) const {
    // Combat has no craft, so it is answered before CraftOf could throw. GetMultiLoot does the
    // same.
    return _stats.GetValue(config.skill == SkillName::Combat ? Stat::AtkSpd : CraftOf(config).speed, ignoreBuffs);
}

std::int64_t GatheringService::GetPower(const GatheringConfig& config, bool ignoreBuffs) const {
    return engine::ToInt64(_stats.GetValue(CraftOf(config).power, ignoreBuffs));
}

float GatheringService::GetCritChance(const GatheringConfig& config, bool ignoreBuffs) const {
    return _stats.GetValue(CraftOf(config).critChance, ignoreBuffs);
}

float GatheringService::GetCritDamage(const GatheringConfig& config, bool ignoreBuffs) const {
    return _stats.GetValue(CraftOf(config).critDamage, ignoreBuffs);
}

float GatheringService::GetMultiLoot(const GatheringConfig& config, bool ignoreBuffs) const {
    return _stats.GetValue(config.skill == SkillName::Combat ? Stat::MagicFind : CraftOf(config).multiLoot,
                           ignoreBuffs);
}

float GatheringService::GetLootsPerHour() const {
    // A tool that is too weak yields 0, just as its hits do no damage.
    if (!IsGathering() || !HasRequiredTool(_activeNode->Config)) return 0;
    const GatheringConfig& config = _activeNode->Config;
    // The average effect of crits: a chance of 0.25 and a multiplier of 2 give 0.25 * (2 - 1) + 1
    // = 1.25.
    const float critFactor = GetCritChance(config, true) * (GetCritDamage(config, true) - 1) + 1;
    const float meanDamage = critFactor * static_cast<float>(GetPower(config, true));
    const float speed = GetSpeed(config, true);
    // Keeps the divisions below away from zero.
    if (meanDamage <= 0 || speed <= 0) return 0;
    // Rounded up because damage beyond the node's health is not carried over to the next one.
    const float hits = std::ceil(static_cast<float>(config.health) / meanDamage);
    // Each hit takes 2 / speed seconds. Health 100 with a mean damage of 25 needs 4 hits, so at
    // speed 1 a node takes 8 seconds and the result is 450 an hour.
    return 3600 / (hits * (2 / speed));
}

void GatheringService::SetOfflineProgress() const {
    if (!IsGathering()) return;
    const GatheringConfig& config = _activeNode->Config;
    const std::vector<Item*>& yield = config.dropTable->guaranteedItems;
    // The first guaranteed item supplies the icon; without one, the earlier offline progress is
    // left as it was.
    if (yield.empty() || !yield.front()) return;

    // All the stats behind this estimate leave out buffs, while live gathering counts them.
    const float rate = GetLootsPerHour();
    const float experience = rate * config.experience * _stats.GetTotalExpMultiplierForSkill(config.skill, true);
    OfflineProgressService::Instance->Set(config.dropTable, experience, rate, 0, 0, yield.front()->sprite,
                                          engine::EnumName(config.skill), config.uniqueName, config.skill,
                                          rate * (1 + GetMultiLoot(config, true) / 100));
}

void GatheringService::OnNodeDepleted() {
    if (!IsGathering()) return;
    // Taken up front, so the steps below do not depend on the active fields staying set.
    GatheringInteractable& interactable = *_activeInteractable;
    const GatheringConfig& config = _activeNode->Config;
    const LootDrop& table = *config.dropTable;

    interactable.SetHealthFullAndEmpty();
    // Tables that do not opt in drop as if magic find were 0.
    const float magicFind = table.affectedByAnyMagicFindStat ? _stats.GetValue(table.magicFindStat) : 0;
    table.SpawnDrop(interactable.Position(), {0, 1}, magicFind, 1, false, false, GetMultiLoot(config));
    _skills.AddExpByName(config.skill, config.experience * _stats.GetTotalExpMultiplierForSkill(config.skill));
    interactable.NotifyKillTriggers();
}

}  // namespace game
