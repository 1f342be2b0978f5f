/*
 * Leads the game from its first scene into the start sequence, and records where a gameplay scene
 * has its portals and spawn point. One component checks the analytics and loads the next scene;
 * there another wakes the listed screens and starts the clock and the loader, or shows why the
 * game cannot go on. They reach the services through published instances, so `App` loads the first
 * scene after the services are constructed and initialized.
 */
#include "app/installers.h"

#include "app/start_problem.h"
#include "engine/core/console.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/analytics/crash_reporting.h"
#include "foundation/scene_names.h"
#include "foundation/scenes/didori_links.h"
#include "foundation/scenes/preseter.h"
#include "foundation/scenes/scene_portal_cache.h"
#include "foundation/time/ntp_time_service.h"
#include "foundation/util/logger.h"
#include "online/login/game_loader_service.h"
#include "online/login/login_screen_ui_controller.h"
#include "platform/platform_services.h"
#include "world/characters/portal.h"

namespace game {

void FirebaseInstaller::Start() {
    // The early `return` leaves just the lambda, so the next scene is loaded without analytics
    // too.
    engine::Guarded([] {
        if (!platform::PlatformServices::Instance->Analytics().IsAvailable()) {
            return engine::Log::Error("Could not resolve all Firebase dependencies: Unavailable");
        }
        CrashReporting::Instance->ReportUncaughtExceptions();
        Logger::Log("Firebase dependencies checked");
        AnalyticsSystem::Log(AnalyticsEvent(EventNames::AppOpen, 1), false);
    });
    engine::World::LoadScene(scenes::Init);
}

void SceneInstaller::Describe(engine::Fields& fields) {
    fields("presetsList", _presetsList);
    fields.Required("didoriLinks", _didoriLinks);
}

void SceneInstaller::Install() {
    DidoriService::Instance->didoriLinks = _didoriLinks;
    if (engine::Console::Instance) engine::Console::Instance->RemoveCommand("help");
}

void SceneInstaller::Awake() {
    for (const auto& object : _presetsList) {
        for (IPreseter* screen : object->GetComponentsInChildren<IPreseter>()) {
            // Guarded one by one and not around the loop, so that a screen that fails does not
            // cost the others their turn.
            engine::Guarded([screen] { screen->CustomAwake(); });
        }
    }
}

void SceneInstaller::Start() {
    // A problem means that there is no server to talk to, so the clock and the loader stay
    // untouched even when no login screen is there to show the text.
    if (const StartProblem* problem = StartProblem::Instance) {
        if (auto* screen = LoginScreenUiController::Instance) screen->ShowStartProblem(problem->title, problem->text);
        return;
    }
    NtpTimeService::Instance->InitAsync();
    GameLoaderService::Instance->Init();
}

void EverySceneInstaller::Install() {
    std::vector<ScenePortalCache::PortalPlace> portals;
    for (const Portal* portal : engine::World::FindAll<Portal>(true)) {
        portals.push_back({portal->sceneName, portal->Position()});
    }
    const auto* spawn = engine::World::FindFirst<PlayerSpawnPoint>(true);
    // A scene without a spawn point passes an empty optional, which differs from a spawn point at
    // the origin.
    ScenePortalCache::Instance->RegisterScene(engine::World::SceneName(), std::move(portals),
                                              spawn ? std::optional(spawn->Position()) : std::nullopt);
}

}  // namespace game
