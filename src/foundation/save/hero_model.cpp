#include "foundation/save/hero_model.h"

#include "economy/configs.h"
#include "economy/loot/loot_drop.h"
#include "foundation/save/record_fields.h"

namespace game {

void CurrencyData::Describe(engine::Fields& f) {
    f("name", name);
    f("current", current);
    f("total", total);
}

void SkillModel::Describe(engine::Fields& f) {
    f("currentXp", currentXp);
    f("currentLevel", currentLevel);
    f("ESkill", ESkill);
}

void StatusEffectSerializable::Describe(engine::Fields& f) {
    OmitEmpty(f, "uid", uid);
    f("duration", duration);
    f("value", value);
}

bool ProgressModel::HasVisited(std::string_view sceneName) const {
    return std::ranges::find(visitedScenes, sceneName) != visitedScenes.end();
}

void ProgressModel::Describe(engine::Fields& f) {
    f("scene", scene);
    f("visitedScenes", visitedScenes);
    f("activeQuests", activeQuests);
    f("completedQuests", completedQuests);
    f("killStatistics", killStatistics);
}

void OfflineData::Describe(engine::Fields& f) {
    std::string lootDropGuid = controller ? controller->guid : "";
    OmitEmpty(f, "_lootDropGuid", lootDropGuid);
    if (f.IsReading() && !lootDropGuid.empty()) controller = LootDropConfig::Instance->GetItemByKey(lootDropGuid);
    f("lastUpdated", lastUpdated);
    OmitEmpty(f, "action", action);
    OmitEmpty(f, "entityUniqueName", entityUniqueName);
    f("GoldPerHour", GoldPerHour);
    f("KillsPerHour", KillsPerHour);
    f("LastSkill", LastSkill);
    f("XpPerHour", XpPerHour);
}

SkillModel& HeroModel::GetSkillModel(SkillName skill) {
    for (const auto& model : skillModels) {
        if (model->ESkill == skill) return *model;
    }
    return *skillModels.emplace_back(std::make_shared<SkillModel>(SkillModel{.ESkill = skill}));
}

void HeroModel::Describe(engine::Fields& f) {
    OmitEmpty(f, "Name", Name);
    f("Health", Health);
    f("Mana", Mana);
    f("Enhancements", Enhancements);
    Records(f, "Currencies", Currencies);
    f("HeroClass", HeroClass);
    Records(f, "skillModels", skillModels);
    f("activeEffects", activeEffects);
    f("equipment", equipment);
    f("inventorySlotsOpened", inventorySlotsOpened);
    f("inventoryWeightAdded", inventoryWeightAdded);
    OmitEmpty(f, "inventory", inventory);
    Records(f, "tempStorage", tempStorage);
    f("Progress", Progress);
    f("OfflineProgress", OfflineProgress);
    f("EquippedMtx", EquippedMtx);
    f("talentResetVersion", talentResetVersion);
    f("LastVisited", LastVisited);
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

void HeroesModel::Describe(engine::Fields& f) {
    f("LastSelectedHero", LastSelectedHero);
    f("SlotsAvailable", SlotsAvailable);
    Records(f, "Heroes", Heroes);
    if (f.IsReading() && !HasHero(LastSelectedHero)) LastSelectedHero = 0;
}

}  // namespace game
