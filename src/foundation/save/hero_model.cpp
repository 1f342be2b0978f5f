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
    // Paying may leave a trace below zero, but no more than that.
    if (IsComplete(fields)) fields.Check(current > -1, fmt::format("current: {} is below what paying leaves", current));
    if (fields.IsReading()) current = std::max(current, 0.f);
    CountField(fields, "total", total);
}

void SkillModel::Absorb(const SkillModel& other) {
    if (std::tie(other.currentLevel, other.currentXp) > std::tie(currentLevel, currentXp)) *this = other;
}

void SkillModel::Describe(engine::Fields& fields) {
    CountField(fields, "currentXp", currentXp);
    // Every skill starts at level 1, and the talent points earned are counted from there.
    BoundedField(fields, "currentLevel", currentLevel, 1);
    // Without it the record would pass for Combat, and hide the real one.
    fields.Required("ESkill", ESkill);
}

void StatusEffectSerializable::Describe(engine::Fields& fields) {
    // An effect without its uid would be left out as unknown.
    NeededText(fields, "uid", uid);
    // Durations add up, but never to centuries.
    BoundedField(fields, "duration", duration, 0.0, 1e10);
    fields("value", value);
}

bool ProgressModel::HasVisited(std::string_view sceneName) const {
    return std::ranges::find(visitedScenes, sceneName) != visitedScenes.end();
}

void ProgressModel::Describe(engine::Fields& fields) {
    fields("scene", scene);
    if (IsComplete(fields)) fields.Check(!scene.empty(), "scene: is empty");
    Needed(fields, "visitedScenes", visitedScenes);
    QuestProgress(fields, "activeQuests", activeQuests);
    Needed(fields, "completedQuests", completedQuests);
    Needed(fields, "killStatistics", killStatistics);
    for (auto& [enemy, kills] : killStatistics) NotBelowZero(fields, "killStatistics." + enemy, kills);
}

void OfflineData::Describe(engine::Fields& fields) {
    std::string lootDropGuid = controller ? controller->guid : "";
    OmitEmpty(fields, "_lootDropGuid", lootDropGuid);
    if (fields.IsReading() && !lootDropGuid.empty()) controller = LootDropConfig::Instance->GetItemByKey(lootDropGuid);
    fields("lastUpdated", lastUpdated);
    OmitEmpty(fields, "action", action);
    OmitEmpty(fields, "entityUniqueName", entityUniqueName);
    // An enemy of a low level pays less than nothing, but no hero kills or learns less than nothing: read as that, the
    // kills and experience of the time away would be lost.
    fields("GoldPerHour", GoldPerHour);
    fields("KillsPerHour", KillsPerHour);
    if (KillsPerHour) NotBelowZero(fields, "KillsPerHour", *KillsPerHour);
    fields("LastSkill", LastSkill);
    fields("XpPerHour", XpPerHour);
    if (XpPerHour) NotBelowZero(fields, "XpPerHour", *XpPerHour);
}

SkillModel& HeroModel::GetSkillModel(SkillName skill) {
    for (const auto& model : skillModels) {
        if (model->ESkill == skill) return *model;
    }
    return *skillModels.emplace_back(std::make_shared<SkillModel>(SkillModel{.ESkill = skill}));
}

void HeroModel::Describe(engine::Fields& fields) {
    // Every hero is made with a name.
    NeededText(fields, "Name", Name);
    // Play refills them anyway, so bounding loses nothing.
    fields("Health", Health);
    fields("Mana", Mana);
    if (fields.IsReading()) Health = std::max(Health, 0.f), Mana = std::max(Mana, 0.f);
    Needed(fields, "Enhancements", Enhancements);
    for (auto& [talent, level] : Enhancements) NotBelowZero(fields, "Enhancements." + talent, level);
    Records(fields, "Currencies", Currencies);
    KnownKindsOnly(fields, Currencies, &CurrencyData::name, "The hero's Currencies");
    OneOfEach(fields, Currencies, &CurrencyData::name, "The hero's Currencies", &CurrencyData::Absorb);
    Needed(fields, "HeroClass", HeroClass);
    if (fields.IsReading())
        fields.Check(std::ranges::count(engine::EnumValues<PlayerClass>(), HeroClass) > 0, "names no class");
    Records(fields, "skillModels", skillModels);
    KnownKindsOnly(fields, skillModels, &SkillModel::ESkill, "skillModels");
    OneOfEach(fields, skillModels, &SkillModel::ESkill, "skillModels", &SkillModel::Absorb);
    Needed(fields, "activeEffects", activeEffects);
    Needed(fields, "equipment", equipment);
    CountField(fields, "inventorySlotsOpened", inventorySlotsOpened);
    BoundedField(fields, "inventoryWeightAdded", inventoryWeightAdded, std::int64_t{0});
    OmitEmpty(fields, "inventory", inventory);
    DropEmptyTail(fields, inventory);
    CompactPastSlots(fields, inventory, MostSlots);
    Records(fields, "tempStorage", tempStorage);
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
    BoundedField(fields, "SlotsAvailable", SlotsAvailable, 1);
    Needed(fields, "Heroes", Heroes);
    // Any of these would have the game begin anew over the progress, so the copy is unreadable instead.
    fields.Check(std::ranges::find(Heroes, nullptr) == Heroes.end(), "a hero's record is null");
    fields.Check(HasHero(LastSelectedHero) || (Heroes.empty() && LastSelectedHero == 0),
                 "LastSelectedHero names no hero");
}

}  // namespace game
