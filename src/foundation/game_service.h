#pragma once

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "foundation/save/hero_model.h"

namespace game {

class GameConfig;
class PlayerDataStorageService;
class ScenesWithoutSaveConfig;

/// The central bookkeeping: where a game starts, the scenes visited, the kills made and the rate of offline earnings.
class GameService : public engine::Service, public engine::Published<GameService> {
public:
    /// An enemy's unique name and its new total.
    static inline engine::Event<const std::string&, std::int64_t> OnMobKillsChanged;

    GameService(PlayerDataStorageService& storage, const GameConfig& config, const ScenesWithoutSaveConfig& sceneLists);

    void Initialize() override;

    /// Sends the hero of a save that is being loaded to their scene.
    void StartGame();
    /// Sends the selected hero to their scene, or to town when it cannot be re-entered. `firstScene` is a new hero's.
    void ResumeHero(const std::string& firstScene);

    void CalcVisitedScene(const std::string& sceneName);
    const std::vector<std::string>& VisitedScenes() const;
    const std::vector<std::string>& MainHeroVisitedScenes() const;

    void AddKill(const std::string& uniqueName, int kills = 1);
    int GetKills(std::string_view uniqueName) const;
    std::int64_t GetAllKills() const;
    const engine::OrderedMap<std::string, int>& KillCount() const;

    /// Estimates what the hero earns in an hour at this scene's spawner, and records it as their offline activity.
    void SetOfflineProgress();
    /// Pays out for that many of the stack, which the caller then removes. False when it holds fewer.
    bool SellItem(const ItemDetail& item, int amount);

    bool IsUserAsked() const;
    void SetUserAsked(bool asked);
    bool IsDebug() const;
    bool IsAutoLootOn() const;
    bool IsRewardCollected() const;

    engine::Event<const std::string&> OnSceneVisited, OnChangedScene;

private:
    ProgressModel& Progress() const;
    void OnAnonymousChecked(bool isAnonymous);
    /// Whether something that greets the player is on the screen or on its way: a window, a pop-up, a scene change.
    static bool IsScreenBusy();

    PlayerDataStorageService& _storage;
    const GameConfig& _config;
    const ScenesWithoutSaveConfig& _sceneLists;
    engine::RoutineHandle _resetPrompt;
};

}  // namespace game
