/*
 * Keeps the current hero's progress up to date and passes changes on. The constructor subscribes
 * to kills, app signals, storage loads and the backend's account answer, and the handlers do the
 * bookkeeping from there. `StartGame` asks about the account and then resumes the hero.
 * `SetOfflineProgress` reads the scene's spawner and both fighters' stats, runs the estimate and
 * hands the hourly rates to the offline service. `Progress` fetches the current hero at each call,
 * so reads and writes through it follow a change of hero.
 */
#include "foundation/game_service.h"

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/config/game_config.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/offline_estimate.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/scenes/didori_links.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/signals.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "ports/backend_account.h"
#include "ports/popup.h"
#include "ports/view_layers.h"
#include "progression/achievements/event_manager.h"
#include "progression/bonfire/chill_debuff.h"
#include "progression/cards/enemy_card.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/tutorial/states.h"
#include "world/enemies/enemy_npc_controller.h"
#include "world/enemies/enemy_spawner.h"

namespace game {

namespace {

/// How often a question that waits for a clear screen looks again.
constexpr float PromptRetrySeconds = 0.25f;

/// Such a scene needs a run or a ticket, which a hero who comes back no longer has.
bool CannotBeResumed(const std::string& scene) {
    // The two names must match exactly, while "tower" counts anywhere in the name.
    return scenes::IsStartUp(scene) || scene == "w1.dungeon" || scene == "1.event.easter" ||
           scene.find("tower") != std::string::npos;
}

offline_estimate::Fighter FighterOf(StatsCollection<Stat>& stats, bool ignoreBuffs) {
    const auto value = [&](Stat stat) { return stats.GetValue(stat, ignoreBuffs); };
    // The braces fill `Fighter` by position, so this order must stay that of its fields: attack,
    // crit chance, crit damage, health.
    return {value(Stat::PAtk), value(Stat::CritChance), value(Stat::CritDamage), value(Stat::MaxHp)};
}

offline_estimate::Hero UnbuffedHero() {
    PlayerStatsCollectionService& stats = *PlayerStatsCollectionService::Instance;
    offline_estimate::Hero hero{FighterOf(stats, true)};
    hero.defence = stats.GetValue(Stat::PDef, true);
    hero.hpRegen = stats.GetValue(Stat::HpRegen, true);
    hero.attackSpeed = stats.GetValue(Stat::AtkSpd, true);
    hero.moveSpeed = stats.GetValue(Stat::MoveSpeed, true);
    hero.spawnSpeedMultiplier = stats.GetValue(Stat::MobSpawn, true);
    hero.attackRange = HeroService::Instance->AttackRange;
    hero.twoHanded = HeroService::Instance->GetCurrentWeaponType() == WeaponType::TwoHandedSword;
    return hero;
}

}  // namespace

GameService::GameService(PlayerDataStorageService& storage, const GameConfig& config,
                         const ScenesWithoutSaveConfig& sceneLists)
    : _storage(storage), _config(config), _sceneLists(sceneLists) {
    EnemyNpcController::OnMonsterKill.Subscribe(this, [this](const std::string& uniqueName) { AddKill(uniqueName); });
    engine::SignalBus& bus = *engine::SignalBus::Instance;
    bus.Subscribe<SettingUpdateSignal>(this, [this] { _storage.Save(); });
    bus.Subscribe<AppPausedSignal>(this, [](const AppPausedSignal& signal) {
        engine::Log::Info(fmt::format("Application Pause: {}", signal.IsPaused ? "True" : "False"));
        if (signal.IsPaused) AnalyticsSystem::Log(AnalyticsEvent(EventNames::AppSuspend), false);
    });
    bus.Subscribe<AppExitSignal>(this, [] { AnalyticsSystem::Log(AnalyticsEvent(EventNames::AppClosed), false); });
    bus.Subscribe<AppLoadedSceneSignal>(this, [this](const AppLoadedSceneSignal& signal) {
        // The visit is recorded first, so listeners of `OnChangedScene` already find a scene that
        // counts among the visited ones.
        CalcVisitedScene(signal.Scene);
        OnChangedScene.Raise(signal.Scene);
    });
    // After a load, the scenes already visited are raised again, so that listeners can catch up
    // with the loaded hero.
    storage.Loaded.Subscribe(this, [this] {
        for (const std::string& scene : VisitedScenes()) OnSceneVisited.Raise(scene);
    });
    if (IBackendAccount::Instance) {
        IBackendAccount::Instance->OnAnonymousChecked.Subscribe(this, &GameService::OnAnonymousChecked);
    }
}

void GameService::Initialize() {
    engine::Tween::Repeat(this, 1, 1, EventManager::TriggerSecondPassed);
}

ProgressModel& GameService::Progress() const {
    return _storage.CurrentHero().Progress;
}

void GameService::StartGame() {
    if (IBackendAccount::Instance) IBackendAccount::Instance->CheckIfAnonymous();
    // The argument matters only to a hero whose saved scene is `Nowhere`; others go back to their
    // own scene or to town.
    ResumeHero(_config.skipTutorial ? scenes::Outskirts : scenes::Tutorial);
}

void GameService::ResumeHero(const std::string& firstScene) {
    // This is a reference into the hero's progress, so a replaced scene is stored there too and
    // not just travelled to.
    std::string& scene = Progress().scene;
    if (CannotBeResumed(scene)) scene = scenes::Town;
    if (scene == scenes::Nowhere) scene = firstScene;
    PositionerService::Instance->TryChangeScene(scene);
}

void GameService::OnAnonymousChecked(bool isAnonymous) {
    const auto& links = DidoriService::Instance->didoriLinks;
    // The question goes only to an anonymous player whose current hero has visited town, and it
    // needs the pop-up to exist.
    if (!isAnonymous || !Progress().HasVisited(scenes::Town) || !links || !links->resetPopup) return;
    // The account's answer comes while a launch's offer or time-away pop-up may be up. Shown over it, each would hide
    // the other, so the question waits until the player has closed them.
    _resetPrompt.Stop();
    // The stop before this leaves at most one question waiting, even if the answer comes twice.
    // The pop-up is captured by itself and tested again once the screen is clear, as the wait can
    // be long.
    _resetPrompt = engine::Tween::Repeat(this, 0, PromptRetrySeconds, [this, popup = links->resetPopup] {
        if (IsScreenBusy()) return;
        _resetPrompt.Stop();
        if (popup) popup->Show();
    });
}

bool GameService::IsScreenBusy() {
    if (IViewLayers::Instance && IViewLayers::Instance->IsAnyShown()) return true;
    if (OfflineProgressService::Instance && OfflineProgressService::Instance->IsCalculating()) return true;
    // A state other than `NoWindowsOpenState`, or a class derived from it, counts as busy.
    return !dynamic_cast<const NoWindowsOpenState*>(&GameStateContextService::Instance->GetState());
}

void GameService::CalcVisitedScene(const std::string& sceneName) {
    // A scene enters the list once, so `OnSceneVisited` is raised from here only on the first
    // visit. Start-up scenes are never listed.
    if (scenes::IsStartUp(sceneName) || Progress().HasVisited(sceneName)) return;
    Progress().visitedScenes.push_back(sceneName);
    OnSceneVisited.Raise(sceneName);
}

const std::vector<std::string>& GameService::VisitedScenes() const {
    return Progress().visitedScenes;
}

const std::vector<std::string>& GameService::MainHeroVisitedScenes() const {
    const HeroesModel& heroes = _storage.Model().Heroes;
    // Hero 0 counts as the main one; without a hero 0, the current hero's list stands in.
    return heroes.HasHero(0) ? heroes.Heroes[0]->Progress.visitedScenes : VisitedScenes();
}

void GameService::AddKill(const std::string& uniqueName, int kills) {
    int& count = Progress().killStatistics[uniqueName];
    // The sum is made in double, which holds it exactly, because adding two ints could overflow.
    // `total` is a copy, so analytics and listeners get the same number whatever happens to the
    // entry.
    const int total = count = engine::ToInt(static_cast<double>(count) + kills);
    AnalyticsEvent event(EventNames::MonsterKill, static_cast<float>(kills));
    event.AddParameter(ParameterNames::MonsterName, uniqueName);
    event.AddParameter(ParameterNames::TotalMonsterKillCount, total);
    AnalyticsSystem::Log(std::move(event));
    OnMobKillsChanged.Raise(uniqueName, total);
}

int GameService::GetKills(std::string_view uniqueName) const {
    // An enemy never killed has no entry, and asking does not create one.
    const int* count = KillCount().Find(uniqueName);
    return count ? *count : 0;
}

std::int64_t GameService::GetAllKills() const {
    // Each count is an int, but several together can pass 2,147,483,647, hence the 64-bit sum.
    std::int64_t sum = 0;
    for (const auto& [name, count] : KillCount()) sum += count;
    return sum;
}

const engine::OrderedMap<std::string, int>& GameService::KillCount() const {
    return Progress().killStatistics;
}

void GameService::SetOfflineProgress() {
    const auto* spawner = engine::World::FindFirst<EnemySpawner>();
    const EnemyCard* enemy = spawner && spawner->SpawnIndefinetly() ? spawner->CurrentEnemy() : nullptr;
    // Leaving here keeps the offline activity recorded earlier, since nothing is set or saved.
    if (!enemy || _sceneLists.IsWithoutSave(engine::World::SceneName())) return;

    offline_estimate::Result rate;
    // Under an active chill debuff `rate` keeps its zeros, so the activity is still recorded, but
    // with no kills, experience or gold per hour.
    if (const auto* chill = engine::World::FindFirst<ChillDebuff>(); !chill || !chill->IsActive()) {
        // The hero counts without buffs, the enemy with them.
        rate = offline_estimate::Calculate(UnbuffedHero(), FighterOf(*spawner->StatsCollection, false),
                                           spawner->MaxEnemies(), spawner->SpawnCooldown());
    }
    PlayerStatsCollectionService& stats = *PlayerStatsCollectionService::Instance;
    const float xpPerHour =
        rate.killsPerHour * enemy->Experience() * stats.GetTotalExpMultiplierForSkill(SkillName::Combat, true);
    // The drop chance turns the gold into an average per kill: 120 kills of 10 gold at chance 0.5
    // and multiplier 1.5 give 120 * 5 * 1.5 = 900.
    const float goldPerHour =
        rate.killsPerHour * (enemy->Gold() * enemy->GoldDropChance()) * stats.GetValue(Stat::GoldMultiplier, true);
    OfflineProgressService::Instance->Set(enemy->Drop(), xpPerHour, rate.killsPerHour, goldPerHour, rate.efficiency,
                                          enemy->Sprite(), "Killing", enemy->UniqueName(), SkillName::Combat);
    // The save comes last, so that it can include the activity just recorded.
    SavingService::Instance->SaveGame();
}

bool GameService::SellItem(const ItemDetail& item, int amount) {
    if (item.Amount < amount) return false;
    // `sellCost` is the price of one piece: 5 pieces at 12 pay 60 gold. `item` itself stays
    // unchanged, so a caller that forgets to remove the pieces could sell them again.
    CurrencyService::Instance->Add(CurrencyType::Gold, item.Item->sellCost * static_cast<float>(amount));
    return true;
}

bool GameService::IsUserAsked() const {
    return _storage.Model().Flags.playerAskedForReview;
}

void GameService::SetUserAsked(bool asked) {
    // The flag belongs to the whole save, not to one hero. Only the model changes here; no save is
    // started.
    _storage.Model().Flags.playerAskedForReview = asked;
}

bool GameService::IsDebug() const {
    return _config.isDebug;
}

bool GameService::IsAutoLootOn() const {
    return _config.isAutoLootOn;
}

bool GameService::IsRewardCollected() const {
    return _config.isRewardCollected;
}

}  // namespace game
