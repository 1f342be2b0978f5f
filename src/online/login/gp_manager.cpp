/*
 * Signs the player in to the online service by way of the games profile. DoAuth guards against
 * overlapping runs and hands over to Authenticate, which first obtains an authorization code and
 * then signs in with it, links it or leaves the present player alone. The steps speak to each
 * other through _token and _error rather than return values: an empty token means that no code
 * came, and a manual run ends by showing _error on the login screen.
 */
#include "online/login/gp_manager.h"

#include "engine/core/log.h"
#include "foundation/analytics/crash_reporting.h"
#include "foundation/util/logger.h"
#include "online/login/login_events.h"
#include "online/login/login_screen_ui_controller.h"
#include "platform/games_sign_in.h"
#include "platform/identity_client.h"

namespace game {
namespace {

using engine::Completion;
using engine::Log;
using platform::Result;
using platform::SignInStatus;

constexpr char NoCodeError[] = "Failed to retrieve Google play games authorization code";

}  // namespace

engine::Routine GpManager::DoAuth(bool manual) {
    Logger::Log("GPManager's DoAuth called");
    // Reads the old flag and sets it in one step. A second call leaves without touching the flag,
    // which still belongs to the first run.
    if (std::exchange(_isSigningIn, true)) {
        Log::Warning("Already signing in, skipping DoAuth.");
        co_return;
    }
    try {
        co_await Authenticate(manual);
    } catch (const std::exception& failure) {
        // Without this, Token() would go on handing out a code from a run that failed.
        _token.clear();
        CrashReporting::ReportNonFatal(failure.what());
    }
    Log::Info("The games sign-in has ended");
    // Reached after a caught failure too, so that one failed run does not block the next.
    _isSigningIn = false;
}

engine::Routine GpManager::Authenticate(bool manual) {
    if (manual) {
        _identity.SignOut();
        co_await ManualGooglePlayGames();
    } else {
        co_await LoginGooglePlayGames();
    }

    if (_token.empty()) {
        // Replaces whatever the step before put in _error, so a dialog that ends without success
        // shows this text rather than NoCodeError.
        _error = "No Play Games Token received. Check your Play Games account and try again.";
    } else if (_identity.HasStoredToken()) {
        co_await ReconcileWithSignedInPlayer();
    } else {
        LogSignInEvent("CreatingUnityAccount");
        co_await SignInWithGooglePlayGamesAsync(_token);
    }
    LogSignInEvent(_identity.HasStoredToken() ? "SignInSuccessful" : "SignInUnsuccessful");
    // Only the player's own sign-in is waited for; the one that the start tries by itself goes on without a games
    // profile, and its failure is no news.
    if (auto* screen = LoginScreenUiController::Instance; screen && manual) screen->SetError(_error);
}

engine::Routine GpManager::LoginGooglePlayGames() {
    LogSignInEvent("BeginLoginPlayGames");
    const Completion<SignInStatus> answer;
    _games.AuthenticateSilently(answer);
    const SignInStatus status = co_await answer.Result();
    if (status != SignInStatus::Success) {
        LogSignInEvent("LoginPlayGamesUnsuccessful");
        _error = NoCodeError;
        co_return;
    }
    LogSignInEvent("LoginPlayGamesSuccessful");
    co_await RequestToken();
    LogSignInEvent(_token.empty() ? "PlayGamesTokenNull" : "PlayGamesTokenReceived");
}

engine::Routine GpManager::ManualGooglePlayGames() {
    Log::Info("Starting ManualGooglePlayGames");
    // An earlier run may have left a code and an error. Unless both go first, a failed dialog
    // would carry on with the old code, and a successful one would show the old error.
    _token.clear();
    _error.clear();
    const Completion<SignInStatus> answer;
    _games.AuthenticateWithDialog(answer);
    const SignInStatus status = co_await answer.Result();
    if (status != SignInStatus::Success) {
        _error = NoCodeError;
        Log::Info("Login Unsuccessful");
        co_return;
    }
    Log::Info("Login with Google Play games successful.");
    co_await RequestToken();
}

engine::Routine GpManager::RequestToken() {
    const Completion<std::string> code;
    _games.RequestAuthCode(code);
    _token = co_await code.Result();
}

// Compares the stored player with the games profile. With no games id the code is linked; with id
// "A" stored and "B" in the games profile the player is switched; with "A" in both nothing is
// done.
engine::Routine GpManager::ReconcileWithSignedInPlayer() {
    const Completion<Result<platform::IdentityInfo>> answer;
    _identity.GetPlayerInfo(answer);
    const Result<platform::IdentityInfo> info = co_await answer.Result();
    // Passes through Authenticate to the handler in DoAuth, so the screen's error text is not
    // updated on this path.
    if (!info) throw std::runtime_error(info.Error().Report());

    if (!info->gamesUserId) {
        LogSignInEvent("LinkingUnityAccount");
        co_await LinkWithGooglePlayGamesAsync(_token);
    } else if (*info->gamesUserId != _games.UserId()) {
        LogSignInEvent("LoggingToUnityAccount");
        const Completion<bool> signedOut;
        // Subscribed before SignOut is called, so the event cannot slip by before anyone listens.
        // The lambda's copy shares its state with the completion awaited below.
        _identity.OnSignedOut.Subscribe(this, [signedOut] { signedOut.Set(true); });
        Log::Info("Beginning Sign Out");
        _identity.SignOut();
        co_await signedOut.Result();
        _identity.OnSignedOut.Unsubscribe(this);
        Log::Info("Signed Out");
        co_await SignInWithGooglePlayGamesAsync(_token);
    }
}

engine::Routine GpManager::SignInWithGooglePlayGamesAsync(std::string authCode) {
    const Completion<Result<>> answer;
    _identity.SignInWithCode(authCode, answer);
    const Result<> result = co_await answer.Result();
    if (!result) {
        _error = result.Error().message;
        Log::Error(_error);
        co_return;
    }
    Log::Info("PlayerID: " + _identity.PlayerId());
    Log::Info("SignIn is successful.");
}

engine::Routine GpManager::LinkWithGooglePlayGamesAsync(std::string authCode) {
    const Completion<Result<>> answer;
    _identity.LinkCode(authCode, answer);
    const Result<> result = co_await answer.Result();
    if (result) {
        Log::Info("Link is successful.");
        co_return;
    }
    const bool taken = result.Error().code == platform::ErrorCode::AccountAlreadyLinked;
    _error = taken ? "This user is already linked with another account. Log in instead." : result.Error().message;
    Log::Error(_error);
}

}  // namespace game
