#include "foundation/save/hero_model.h"

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "economy/guid_index.h"
#include "economy/loot/loot_drop.h"
#include "engine/core/version.h"
#include "foundation/save/record_fields.h"

namespace game {
namespace {

/// Past the largest float a sum would be infinite, which the file cannot hold and would read back as nothing.
float SaturatingSum(float a, float b) {
    const float sum = a + b;
    return std::isinf(sum) ? std::copysign(std::numeric_limits<float>::max(), sum) : sum;
}

/// A slot named both by its name and by its number is read twice, the later entry over the earlier. No gear that either
/// names is dropped: the slot keeps the last, and the rest wait in the temporary storage for room in the bag.
void KeepGearOfSlotsNamedTwice(const engine::Fields& fields,
                               engine::OrderedMap<EquipmentType, std::shared_ptr<ItemDetail>>& equipment,
                               std::vector<std::shared_ptr<ItemDetail>>& waiting) {
    const engine::Json& source = fields.Source()["equipment"];
    if (!source.IsObject() || source.Members().size() == equipment.size()) return;
    const auto slots = engine::EnumValues<EquipmentType>();
    std::map<EquipmentType, std::vector<const engine::Json*>> named;
    for (const auto& [key, value] : source.Members()) {
        EquipmentType slot{};
        try {
            engine::FromJson(engine::Json(key), slot);
        } catch (const engine::JsonError&) {
            continue;
        }
        if (!value.IsNull() && std::ranges::find(slots, slot) != slots.end()) named[slot].push_back(&value);
    }
    const auto read = [&](const engine::Json& value) {
        auto stack = std::make_shared<ItemDetail>();
        engine::FromJson(value, *stack, fields.Options());
        return stack;
    };
    for (const auto& [slot, stacks] : named) {
        std::shared_ptr<ItemDetail>& worn = equipment[slot];
        if (!worn) worn = read(*stacks.back());
        for (std::size_t i = 0; i + 1 < stacks.size(); ++i) waiting.push_back(read(*stacks[i]));
    }
}

}  // namespace

void CurrencyData::Absorb(const CurrencyData& other) {
    current = SaturatingSum(current, other.current);
    total = SaturatingSum(total, other.total);
}

void CurrencyData::Describe(engine::Fields& fields) {
    // Without its name the record would pass for gold, and hide the real gold behind it.
    fields.Required("name", name);
    Needed(fields, "current", current);
    Needed(fields, "total", total);
    // Paying may leave a trace below zero, but no more than that.
    NotBelowZero(fields, current);
    NotBelowZero(fields, total);
}

void SkillModel::Absorb(const SkillModel& other) {
    if (std::tie(other.currentLevel, other.currentXp) > std::tie(currentLevel, currentXp)) *this = other;
}

void SkillModel::Describe(engine::Fields& fields) {
    Needed(fields, "currentXp", currentXp);
    NotBelowZero(fields, currentXp);
    Needed(fields, "currentLevel", currentLevel);
    // Every skill starts at level 1, and the talent points earned are counted from there.
    if (fields.IsReading()) currentLevel = std::max(currentLevel, 1);
    // Without it the record would pass for Combat, and hide the real one.
    fields.Required("ESkill", ESkill);
}

void StatusEffectSerializable::Describe(engine::Fields& fields) {
    OmitEmpty(fields, "uid", uid);
    fields("duration", duration);
    fields("value", value);
}

bool ProgressModel::HasVisited(std::string_view sceneName) const {
    return std::ranges::find(visitedScenes, sceneName) != visitedScenes.end();
}

void ProgressModel::Describe(engine::Fields& fields) {
    fields("scene", scene);
    Needed(fields, "visitedScenes", visitedScenes);
    Needed(fields, "activeQuests", activeQuests);
    Needed(fields, "completedQuests", completedQuests);
    Needed(fields, "killStatistics", killStatistics);
}

void OfflineData::Describe(engine::Fields& fields) {
    std::string lootDropGuid = controller ? controller->guid : "";
    OmitEmpty(fields, "_lootDropGuid", lootDropGuid);
    if (fields.IsReading() && !lootDropGuid.empty()) controller = LootDropConfig::Instance->GetItemByKey(lootDropGuid);
    fields("lastUpdated", lastUpdated);
    OmitEmpty(fields, "action", action);
    OmitEmpty(fields, "entityUniqueName", entityUniqueName);
    fields("GoldPerHour", GoldPerHour);
    fields("KillsPerHour", KillsPerHour);
    fields("LastSkill", LastSkill);
    fields("XpPerHour", XpPerHour);
}

SkillModel& HeroModel::GetSkillModel(SkillName skill) {
    for (const auto& model : skillModels) {
        if (model->ESkill == skill) return *model;
    }
    return *skillModels.emplace_back(std::make_shared<SkillModel>(SkillModel{.ESkill = skill}));
}

void HeroModel::Describe(engine::Fields& fields) {
    OmitEmpty(fields, "Name", Name);
    fields("Health", Health);
    NotBelowZero(fields, Health);
    fields("Mana", Mana);
    NotBelowZero(fields, Mana);
    Needed(fields, "Enhancements", Enhancements);
    Records(fields, "Currencies", Currencies, true);
    KnownKindsOnly(fields, Currencies, &CurrencyData::name, "The hero's Currencies");
    OneOfEach(fields, Currencies, &CurrencyData::name, "The hero's Currencies", &CurrencyData::Absorb);
    Needed(fields, "HeroClass", HeroClass);
    if (fields.IsReading())
        fields.Check(std::ranges::count(engine::EnumValues<PlayerClass>(), HeroClass) > 0, "names no class");
    Records(fields, "skillModels", skillModels, true);
    KnownKindsOnly(fields, skillModels, &SkillModel::ESkill, "skillModels");
    OneOfEach(fields, skillModels, &SkillModel::ESkill, "skillModels", &SkillModel::Absorb);
    Needed(fields, "activeEffects", activeEffects);
    Needed(fields, "equipment", equipment);
    Needed(fields, "inventorySlotsOpened", inventorySlotsOpened);
    NotBelowZero(fields, inventorySlotsOpened);
    fields("inventoryWeightAdded", inventoryWeightAdded);
    OmitEmpty(fields, "inventory", inventory);
    DropEmptyTail(fields, inventory);
    CompactPastSlots(fields, inventory, MostSlots);
    Records(fields, "tempStorage", tempStorage, true);
    if (fields.IsReading()) KeepGearOfSlotsNamedTwice(fields, equipment, tempStorage);
    fields("Progress", Progress);
    Needed(fields, "OfflineProgress", OfflineProgress);
    Needed(fields, "EquippedMtx", EquippedMtx);
    Needed(fields, "talentResetVersion", talentResetVersion);
    // Read as no version, it would take the talents back at the next scene.
    if (IsComplete(fields)) {
        fields.Check(engine::Version::Parse(talentResetVersion).has_value(), "talentResetVersion: is no version");
    }
    Needed(fields, "LastVisited", LastVisited);
}

HeroModel& HeroesModel::CurrentHero() {
    if (Heroes.empty()) CreateNewHero(DefaultName);
    return *Heroes.at(LastSelectedHero);
}

HeroModel& HeroesModel::CreateNewHero(std::string name) {
    HeroModel& hero = *Heroes.emplace_back(std::make_shared<HeroModel>());
    hero.Name = std::move(name);
    return hero;
}

void HeroesModel::Describe(engine::Fields& fields) {
    Needed(fields, "LastSelectedHero", LastSelectedHero);
    fields("SlotsAvailable", SlotsAvailable);
    Needed(fields, "Heroes", Heroes);
    // Any of these would have the game begin anew over the progress, so the copy is unreadable instead.
    fields.Check(std::ranges::find(Heroes, nullptr) == Heroes.end(), "a hero's record is null");
    fields.Check(HasHero(LastSelectedHero) || (Heroes.empty() && LastSelectedHero == 0),
                 "LastSelectedHero names no hero");
    if (!IsComplete(fields) || !HasHero(LastSelectedHero)) return;
    // The hero being played was loaded before every save, which gave them each skill, each slot and their bag.
    const HeroModel& played = *Heroes[LastSelectedHero];
    fields.Check(std::ranges::all_of(engine::EnumValues<SkillName>(),
                                     [&](SkillName skill) {
                                         return std::ranges::find(played.skillModels, skill, &SkillModel::ESkill) !=
                                                played.skillModels.end();
                                     }),
                 "the selected hero lacks the record of a skill");
    // Each skill's load sets the total of the points that its levels have earned, which makes their record.
    using enum CurrencyType;
    fields.Check(std::ranges::all_of(std::initializer_list{TalentPoint, MiningPoint, WoodcuttingPoint},
                                     [&](CurrencyType points) {
                                         return std::ranges::find(played.Currencies, points, &CurrencyData::name) !=
                                                played.Currencies.end();
                                     }),
                 "the selected hero lacks the points of a skill");
    fields.Check(std::ranges::all_of(engine::EnumValues<EquipmentType>(),
                                     [&](EquipmentType slot) { return played.equipment.Contains(slot); }),
                 "the selected hero's equipment lacks a slot");
    const engine::Json& bag = fields.Source()["Heroes"].Items().at(LastSelectedHero)["inventory"];
    fields.Check(bag.IsArray() && !bag.Items().empty(), "the selected hero has no inventory");
}

}  // namespace game
