#include "online/login/choose_save_popup.h"

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/state/game_state_context_service.h"
#include "progression/cards/enemy_card.h"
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

void Fill(const Element& side, PlayerDataModel& save) {
    const HeroModel& hero = save.Heroes.CurrentHero();
    const auto combat =
        std::ranges::find_if(hero.skillModels, [](const auto& s) { return s->ESkill == SkillName::Combat; });
    // A hero that has done nothing yet shows a dash, not a row that looks unfinished.
    const auto set = [&](const char* name, const std::string& text) {
        side.Require<Label>(name)->SetText(text.empty() ? "-" : text);
    };
    set("modified-date", engine::DateTime::FromBinary(save.Meta.lastUpdated).ToString("yyyy-MMM-dd HH:mm"));
    set("combat-level", std::to_string(combat == hero.skillModels.end() ? 0 : (*combat)->currentLevel));
    set("action", hero.OfflineProgress.action);
    set("uniquename", TargetName(hero.OfflineProgress.entityUniqueName));
    set("game-version", save.Meta.version);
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
    Fill(*_root->Require("CloudSave"), *_newCloudData);
    Fill(*_root->Require("LocalSave"), *_newLocalData);
    _root->SetDisplay(true);
}

void ChooseSavePopup::Load(const char* logLine, std::shared_ptr<PlayerDataModel> chosen) {
    engine::Log::Info(logLine);
    GameStateContextService::Instance->WithdrawState(*_state);  // Its buttons show only while it is open.
    _root->SetDisplay(false);
    PlayerDataStorageService::Instance->ApplyPlayerDataAndLoad(std::move(chosen));
}

}  // namespace game
