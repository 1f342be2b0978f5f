#include "foundation/save/hero_model.h"

#include <tuple>

#include "economy/guid_index.h"
#include "economy/loot/loot_drop.h"
#include "foundation/save/record_fields.h"

namespace game {

void CurrencyData::Absorb(const CurrencyData& other) {
    current += other.current;
    total += other.total;
}

void CurrencyData::Describe(engine::Fields& fields) {
    // Without its name the record would pass for gold, and hide the real gold behind it.
    fields.Required("name", name);
    fields("current", current);
    fields("total", total);
    // Paying may leave a trace below zero, but no more than that.
    NotBelowZero(fields, current);
    NotBelowZero(fields, total);
}

void SkillModel::Absorb(const SkillModel& other) {
    if (std::tie(other.currentLevel, other.currentXp) > std::tie(currentLevel, currentXp)) *this = other;
}

void SkillModel::Describe(engine::Fields& fields) {
    fields("currentXp", currentXp);
    NotBelowZero(fields, currentXp);
    fields("currentLevel", currentLevel);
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
    fields("visitedScenes", visitedScenes);
    fields("activeQuests", activeQuests);
    fields("completedQuests", completedQuests);
    fields("killStatistics", killStatistics);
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
    fields("Enhancements", Enhancements);
    Records(fields, "Currencies", Currencies);
    KnownKindsOnly(fields, Currencies, &CurrencyData::name, "The hero's Currencies");
    OneOfEach(fields, Currencies, &CurrencyData::name, "The hero's Currencies", &CurrencyData::Absorb);
    fields("HeroClass", HeroClass);
    if (fields.IsReading())
        fields.Check(std::ranges::count(engine::EnumValues<PlayerClass>(), HeroClass) > 0, "names no class");
    Records(fields, "skillModels", skillModels);
    KnownKindsOnly(fields, skillModels, &SkillModel::ESkill, "skillModels");
    OneOfEach(fields, skillModels, &SkillModel::ESkill, "skillModels", &SkillModel::Absorb);
    fields("activeEffects", activeEffects);
    fields("equipment", equipment);
    fields("inventorySlotsOpened", inventorySlotsOpened);
    NotBelowZero(fields, inventorySlotsOpened);
    fields("inventoryWeightAdded", inventoryWeightAdded);
    OmitEmpty(fields, "inventory", inventory);
    DropEmptyTail(fields, inventory);
    CompactPastSlots(fields, inventory, MostSlots);
    Records(fields, "tempStorage", tempStorage);
    fields("Progress", Progress);
    fields("OfflineProgress", OfflineProgress);
    fields("EquippedMtx", EquippedMtx);
    fields("talentResetVersion", talentResetVersion);
    fields("LastVisited", LastVisited);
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
    fields("LastSelectedHero", LastSelectedHero);
    fields("SlotsAvailable", SlotsAvailable);
    fields("Heroes", Heroes);
    // Any of these would have the game begin anew over the progress, so the copy is unreadable instead.
    fields.Check(std::ranges::find(Heroes, nullptr) == Heroes.end(), "a hero's record is null");
    fields.Check(HasHero(LastSelectedHero) || (Heroes.empty() && LastSelectedHero == 0),
                 "LastSelectedHero names no hero");
}

}  // namespace game
