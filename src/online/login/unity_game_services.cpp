/*
 * Runs the automatic and the manual sign-in as routines over one GpManager. The automatic one
 * first tries to restore the stored identity, then signs in without the player; the manual one
 * tells the title screen and goes straight to GpManager. The closing event says only which of the
 * two ended, so listeners must ask HasGamesToken for the result.
 */
#include "online/login/unity_game_services.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/util/logger.h"
#include "online/login/login_events.h"
#include "online/login/login_screen_ui_controller.h"
#include "platform/games_sign_in.h"
#include "platform/identity_client.h"

namespace game {
namespace {

constexpr double CachedSignInSeconds = 5;

}  // namespace

UnityGameServices::UnityGameServices(platform::GamesSignIn& games, platform::IdentityClient& identity,
                                     std::string environment)
    : _games(games), _identity(identity), _environment(std::move(environment)), _gpManager(games, identity) {}

void UnityGameServices::Initialize() {
    engine::Guarded([this] { _games.Activate(); });
    engine::Guarded([this] { _identity.Initialize(_environment); });
}

const std::string& UnityGameServices::PlayerId() const {
    return _identity.PlayerId();
}

engine::Routine UnityGameServices::ManualAuth() {
    if (auto* screen = LoginScreenUiController::Instance) screen->UnityNotReady();
    co_await _gpManager.DoAuth(true);
    OnGpgsAuthCompleted.Raise(true);
}

engine::Routine UnityGameServices::AutomaticAuth() {
    Logger::Log("Initializing unity game services");
    co_await SignInCachedUserAsync();
    Logger::Log("Initialized unity game services");
    co_await _gpManager.DoAuth(false);
    OnGpgsAuthCompleted.Raise(false);
}

engine::Routine UnityGameServices::SignInCachedUserAsync() {
    // With no stored token there is nothing to restore, and AutomaticAuth goes straight on.
    if (!_identity.HasStoredToken()) co_return;
    const engine::Completion<platform::Result<>> signIn;
    _identity.SignInAnonymously(signIn);
    // Checked once a frame: begun at second 100, the wait ends by about 105. Running out of time
    // ends only the waiting, as nothing here cancels the request.
    const double deadline = engine::Time::Now() + CachedSignInSeconds;
    while (!signIn.IsSet() && engine::Time::Now() < deadline) co_await engine::NextFrame();
    if (!signIn.IsSet()) {
        engine::Log::Warning("Sign in timed out");
        LogSignInEvent("SignInTimeout");
        co_return;
    }
    const platform::Result<> result = co_await signIn.Result();
    if (result) co_return;
    // No failure is passed on, so AutomaticAuth continues with the games profile in each case.
    if (result.Error().code == platform::ErrorCode::NotAuthenticated) {
        engine::Log::Error(result.Error().message);
    } else {
        LogSignInEvent("SignInFailed");
    }
}

}  // namespace game
