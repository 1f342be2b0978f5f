#include "foundation/save/version_migration.h"

#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_model.h"
#include "foundation/save/record_fields.h"
#include "hero/enhancements/enhancement_config.h"

namespace game::VersionMigration {
namespace {

void AlwaysMigrateNickname(PlayerDataModel& model) {
    if (!model.Heroes.HasHero(0)) model.Heroes.CreateNewHero(HeroesModel::DefaultName);
    std::string& name = model.Heroes.Heroes[0]->Name;
    if (name.empty() || name == "MainHero") name = HeroesModel::DefaultName;
}

/// The hunter's enhancements came to share one level.
void MigrateHunterVer0202(PlayerDataModel& model) {
    auto& levels = model.ProgressProfile.Enhancements;
    if (!levels.Contains("RiVavor_MoveSpeed")) levels.Add("RiVavor_MoveSpeed", 0);
    int highest = 0;
    for (const auto& [id, level] : levels) {
        if (id.starts_with("RiVavor_")) highest = std::max(highest, level);
    }
    for (auto& [id, level] : levels) {
        if (id.starts_with("RiVavor_")) level = highest;
    }
}

void MigrateOfflineProgressVer0204(PlayerDataModel& model) {
    model.Heroes.CurrentHero().OfflineProgress.lastUpdated = model.Meta.lastUpdated;
}

void MigrateEnhancementsVer0204(PlayerDataModel& model) {
    auto* database = DatabaseRegistry::Get<EnhancementDatabase>();
    auto& ofHero = model.Heroes.CurrentHero().Enhancements;
    auto& ofAccount = model.ProgressProfile.Enhancements;
    for (const auto& [id, level] : std::exchange(ofAccount, {})) {
        const EnhancementConfig* enhancement = database ? database->GetByGuid(id) : nullptr;
        auto& levels = enhancement && enhancement->IsHeroEnhancement() ? ofHero : ofAccount;
        if (!levels.Contains(id)) levels.Add(id, level);
    }
}

void MigrateCurrenciesVer0204(PlayerDataModel& model) {
    auto& ofAccount = model.Currency.Currencies;
    for (const auto& currency : std::exchange(ofAccount, {})) {
        auto& list = currency->IsHeroCurrency() ? model.Heroes.CurrentHero().Currencies : ofAccount;
        // Should the hero hold that currency already, the amounts add up: of two records only the first would count.
        const auto same = std::ranges::find(list, currency->name, &CurrencyData::name);
        if (same == list.end()) {
            list.push_back(currency);
        } else {
            (*same)->Absorb(*currency);
        }
    }
}

void MigrateInventorySlotsVer0206(PlayerDataModel& model) {
    const auto& heroes = model.Heroes.Heroes;
    for (const auto& hero : heroes) hero->inventorySlotsOpened = heroes[0]->inventorySlotsOpened;
}

/// Before the first release a quest's progress could be held in a text that is no count, or a count below 0, which the
/// game reads as no progress. It is written as that, for every hero and the daily quests: the game writes only counts
/// from 0, and the next start reads the save as strictly as any played one.
void MigrateQuestProgressVer1(PlayerDataModel& model) {
    const auto asCount = [](engine::OrderedMap<std::string, std::string>& quests) {
        for (auto& [guid, text] : quests) {
            if (!IsQuestProgress(text)) text = "0";
        }
    };
    for (const auto& hero : model.Heroes.Heroes) asCount(hero->Progress.activeQuests);
    asCount(model.Achievement.ActiveDailyQuests);
}

struct Step {
    engine::Version since;
    void (*run)(PlayerDataModel&);
};

constexpr Step Steps[] = {
    {{{0, 202, -1, -1}}, MigrateHunterVer0202},         {{{0, 204, -1, -1}}, MigrateOfflineProgressVer0204},
    {{{0, 204, -1, -1}}, MigrateEnhancementsVer0204},   {{{0, 204, -1, -1}}, MigrateCurrenciesVer0204},
    {{{0, 206, -1, -1}}, MigrateInventorySlotsVer0206}, {SaveVersion::FirstRelease, MigrateQuestProgressVer1},
};

}  // namespace

std::optional<engine::Version> VersionOf(const PlayerDataModel& model) {
    return SaveVersion::Of(model.Meta.version);
}

void Migrate(PlayerDataModel& model, engine::Version from) {
    AlwaysMigrateNickname(model);
    for (const Step& step : Steps) {
        if (from < step.since) step.run(model);
    }
}

}  // namespace game::VersionMigration
