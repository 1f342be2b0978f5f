#include "online/login/choose_save_popup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/util/string_extensions.h"
#include "progression/achievements/counting_conditions.h"
#include "progression/cards/enemy_card.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"
#include "progression/tutorial/states.h"

namespace game {
namespace {

using namespace engine::ui;

/// The name that the player knows the target by: an enemy's display name, or the record's own name for the rest.
std::string TargetName(const std::string& uniqueName) {
    const auto* enemies = DatabaseRegistry::Get<EnemyCardDatabase>();
    const EnemyCard* card = enemies ? enemies->GetByGuid(uniqueName) : nullptr;
    return card ? card->DisplayName() : uniqueName;
}

float Amount(const std::vector<std::shared_ptr<CurrencyData>>& currencies, CurrencyType type) {
    float amount = 0;
    for (const auto& currency : currencies) {
        if (currency && currency->name == type) amount += currency->current;
    }
    return amount;
}

/// The seconds of play that the game counts for its achievements, which run on across the tiers.
float SecondsPlayed(const PlayerDataModel& save) {
    float seconds = 0;
    for (const auto& [id, state] : save.Achievement.AchievementStates)
        seconds = std::max(seconds, state.ConditionProgress.GetOr(std::string(PlayTimeCondition::Id)));
    return seconds;
}

/// How far the story quest under way has come, as its card counts it; beside the quests done it tells a copy a few
/// kills behind from the other, which reads the same in every other fact.
std::string QuestStep(const HeroModel& hero) {
    const auto* quests = DatabaseRegistry::Get<QuestDatabase>();
    for (const auto& [guid, progress] : hero.Progress.activeQuests) {
        const QuestConfig* quest = quests ? quests->GetByGuid(guid) : nullptr;
        if (quest && quest->goal > 0) return fmt::format("{} / {}", progress.empty() ? "0" : progress, quest->goal);
    }
    return "";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ChooseSavePopup::Facts(PlayerDataModel& save) {
    const HeroModel& hero = save.Heroes.CurrentHero();
    const auto combat =
        std::ranges::find_if(hero.skillModels, [](const auto& s) { return s->ESkill == SkillName::Combat; });
    // In full, for a difference of a few coins is still a difference.
    const auto whole = [](float amount) { return engine::format::Grouped(std::floor(amount)); };
    const float played = SecondsPlayed(save);
    return {
        {"modified-date", engine::DateTime::FromBinary(save.Meta.lastUpdated).ToString("yyyy-MMM-dd HH:mm")},
        {"combat-level", std::to_string(combat == hero.skillModels.end() ? 0 : (*combat)->currentLevel)},
        {"gold", whole(Amount(hero.Currencies, CurrencyType::Gold))},
        {"gems", whole(Amount(save.Currency.Currencies, CurrencyType::Gem))},
        {"quests-done", std::to_string(hero.Progress.completedQuests.size())},
        {"quest-step", QuestStep(hero)},
        {"time-played", played < 60 ? "" : StringExtensions::ToDurationWords(engine::TimeSpan::FromSeconds(played))},
        {"action", hero.OfflineProgress.action},
        {"uniquename", TargetName(hero.OfflineProgress.entityUniqueName)},
        {"game-version", save.Meta.version},
    };
}

namespace {

void Fill(const Element& side, const std::vector<std::pair<std::string, std::string>>& facts,
          const std::vector<std::pair<std::string, std::string>>& others) {
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const auto& [name, text] = facts[i];
        auto* label = side.Require<Label>(name);
        // A hero that has done nothing yet shows a dash, not a row that looks unfinished.
        label->SetText(text.empty() ? "-" : text);
        // What the one copy holds and the other does not is what choosing loses; the stamps differ anyway.
        if (label->Parent())
            label->Parent()->EnableClass("fact--differs", name != "modified-date" && text != others[i].second);
    }
}

}  // namespace

void ChooseSavePopup::Awake() {
    _state = std::make_shared<BlockingPopupState>();
    _root = RequireComponent<UIDocument>().Root();
    _root->SetDisplay(false);
    _root->Require("cloud-load")->OnClick(this, [this] { Load("Loading cloud", _newCloudData); });
    _root->Require("local-load")->OnClick(this, [this] { Load("Loading local", _newLocalData); });
}

void ChooseSavePopup::Show(std::shared_ptr<PlayerDataModel> cloud, std::shared_ptr<PlayerDataModel> local) {
    _newCloudData = std::move(cloud);
    _newLocalData = std::move(local);
    GameStateContextService::Instance->AddState(_state);
    const auto cloudFacts = Facts(*_newCloudData), localFacts = Facts(*_newLocalData);
    Fill(*_root->Require("CloudSave"), cloudFacts, localFacts);
    Fill(*_root->Require("LocalSave"), localFacts, cloudFacts);
    _root->SetDisplay(true);
}

void ChooseSavePopup::Load(const char* logLine, std::shared_ptr<PlayerDataModel> chosen) {
    engine::Log::Info(logLine);
    GameStateContextService::Instance->WithdrawState(*_state);  // Its buttons show only while it is open.
    _root->SetDisplay(false);
    PlayerDataStorageService::Instance->ApplyPlayerDataAndLoad(std::move(chosen));
}

}  // namespace game
