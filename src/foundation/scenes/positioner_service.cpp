/*
 * Carries a scene change through in two halves. `TryChangeScene` covers the screen, notes the
 * scene being left and loads the next one after a short delay; the loaded-scene signal then brings
 * `OnSceneLoaded`, which records the scene for the hero, starts its activities and uncovers the
 * screen. Both halves share `_transition`, and whether it is running tells the second half that
 * another change was asked for meanwhile. `SpawnPoint` picks the arrival place from what the two
 * halves recorded.
 */
#include "foundation/scenes/positioner_service.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/analytics/special_events_service.h"
#include "foundation/game_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/scene_portal_cache.h"
#include "foundation/scenes/transition_ui.h"
#include "foundation/signals.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "hero/movement/target_control_service.h"
#include "ports/hud.h"
#include "ports/player_views.h"
#include "ports/room_service.h"
#include "ports/window_service.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/quests/quests_service.h"
#include "progression/tutorial/states.h"

namespace game {

namespace {

constexpr float CoverSeconds = 0.15f, SettleSeconds = 0.25f;

void ReportVisit(const std::string& scene) {
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::SceneVisited, 1));
    if (scene == scenes::Town) SpecialEventsService::Instance->SendEvent(SpecialEventsService::VisitedTown);
    if (scene == scenes::Cellar) SpecialEventsService::Instance->SendEvent(SpecialEventsService::VisitedRats);
}

// These steps share one guard in `OnSceneLoaded`, so one that throws also skips those after it.
void BeginActivities() {
    TargetControlService::Instance->Clear();
    OfflineProgressService::Instance->Clear();
    GameService::Instance->SetOfflineProgress();
    QuestsService::Instance->CheckStartQuest();
    if (IHud::Instance) IHud::Instance->ShowSkill(SkillName::Combat);
}

}  // namespace

PositionerService::PositionerService(PlayerDataStorageService& storage)
    : _storage(storage), _sceneTransitionState(std::make_shared<SceneTransitionState>()) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &PositionerService::OnSceneLoaded);
}

void PositionerService::TryChangeScene(const std::string& sceneName, bool atSpawn) {
    std::string destination = sceneName;
    if (!engine::World::HasScene(destination)) {
        engine::Log::Error(fmt::format("There is no scene \"{}\". Going to town instead.", destination));
        destination = scenes::Town;
    }

    if (TransitionUI::Instance) TransitionUI::Instance->FadeIn();
    if (IWindowService::Instance) IWindowService::Instance->CloseAllWindows();
    if (IRoomService::Instance) IRoomService::Instance->LeaveRoomForSceneChange();

    // Keeps `IsChanging` true once the cover delay has run out and the new scene is still loading.
    _netReady = false;
    // Pushed after the windows have closed: a window's `RemoveState` pops only a top state of its
    // own class, which this one would hide.
    GameStateContextService::Instance->AddState(_sceneTransitionState);
    HeroService::Instance->StopAutoFight();
    TargetControlService::Instance->Clear();
    // Read before the load, while the old scene is still current. Leaving "1.0" for "1.2" makes
    // `SpawnPoint` look in "1.2" for the portal to "1.0".
    _previousScene = engine::World::SceneName();
    _isConnectedScene = !atSpawn;
    // This change takes the place of one that is still under way, be it covering the screen or about to clear it.
    _transition.Stop();
    _transition = engine::Tween::Delay(this, CoverSeconds, [destination] { engine::World::LoadScene(destination); });
}

void PositionerService::OnSceneLoaded(const AppLoadedSceneSignal& signal) {
    if (signal.IsInitsScene()) return;
    // Comes first because `CurrentScene`, and through it `SpawnPoint`, reads the scene from this
    // record.
    _storage.CurrentHero().Progress.scene = signal.Scene;
    // Whatever goes wrong in these, the player must get the screen and the hero back.
    engine::Guarded([&] { ReportVisit(signal.Scene); });
    engine::Guarded(BeginActivities);

    // A change asked for while this scene loaded replaces it at once. Until then the screen stays covered, and no room
    // is joined that the next scene would not leave.
    if (!_transition.IsRunning()) {
        // Overlapping changes push this same object more than once. Withdrawing it by identity
        // clears those entries together, even from beneath another state.
        GameStateContextService::Instance->WithdrawState(*_sceneTransitionState);
        _transition = engine::Tween::Delay(this, SettleSeconds, [] {
            if (TransitionUI::Instance) TransitionUI::Instance->FadeOut();
        });
        _netReady = true;
    }
    if (IPlayerViews::Instance) IPlayerViews::Instance->OnSceneLoaded(signal.Scene);
}

const std::string& PositionerService::CurrentScene() const {
    return _storage.CurrentHero().Progress.scene;
}

engine::Vec2 PositionerService::SpawnPoint() const {
    const auto portals = ScenePortalCache::Instance->GetPortals(CurrentScene());
    const auto spawn = ScenePortalCache::Instance->GetSpawn(CurrentScene());
    const auto wayBack = std::ranges::find(portals, _previousScene, &ScenePortalCache::PortalPlace::sceneName);
    // The portal back wins for a connected change. With `atSpawn` it serves only when the scene
    // has no spawn point; the first registered portal is the last resort.
    if (wayBack != portals.end() && (_isConnectedScene || !spawn)) return wayBack->position;
    if (spawn) return *spawn;
    if (!portals.empty()) return portals.front().position;
    engine::Log::Error(fmt::format("The scene \"{}\" has neither a spawn point nor a portal.", CurrentScene()));
    return {};
}

}  // namespace game
