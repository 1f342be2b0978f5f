/*
 * Turns the backend client's asynchronous calls into events for the rest of the game. Each login
 * stores what the reply says of the cloud save before its event is raised, so listeners can read
 * the copy at once. Registering and logging in by e-mail also link the device to the account. The
 * cached copy and its oversize mark are a pair: logging out and registering from the login screen
 * clear both. Password recovery raises no event and answers the login screen directly.
 */
#include "online/login/playfab_service.h"

#include "engine/core/log.h"
#include "foundation/analytics/crash_reporting.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/util/clientside_verification.h"
#include "online/login/login_events.h"
#include "online/login/login_screen_ui_controller.h"
#include "platform/protocol/secrets.h"

namespace game {
namespace {

using ClientsideVerification::Trim;
using engine::Log;
using platform::Result;

constexpr int Unauthorized = 401;
constexpr std::size_t UsernameLength = 20;

// The player never chooses a user name, so a random one is made here; having one is what later
// tells CheckIfAnonymous that the account is registered. The address is trimmed as in SignInMail,
// while the password goes exactly as typed.
platform::Registration RegistrationOf(const std::string& mail, const std::string& password) {
    return {platform::RandomHex(UsernameLength), Trim(mail), password};
}

}  // namespace

PlayfabService::PlayfabService(platform::BackendClient& backend, std::string titleId, std::string serverUrl)
    : _backend(backend), _titleId(std::move(titleId)), _serverUrl(std::move(serverUrl)) {}

void PlayfabService::StartCachedLogin() {
    _backend.LoginWithDevice(false, [this](const LoginReply& login) {
        if (!login) return OnError(login.Error());
        Log::Info("OnLoginDone: " + login->playerId);
        // A reply without a copy leaves the earlier one cached, and the login still counts as a
        // success.
        CacheCloudCopy(*login);
        OnDoneAuth.Raise(nullptr);
    });
}

void PlayfabService::CreateAnonymousAccountFromLocalSave() {
    _backend.LoginWithDevice(true, [this](const LoginReply& login) {
        // Failure is raised on OnDoneAuth, not OnAccountCreated, so whoever waits for the account
        // must listen to both.
        if (!login) return OnError(login.Error());
        Log::Info("OnAccountCreated: " + login->playerId);
        // Without a copy of the account's, the device's own goes on; standing in for one, it would be read twice.
        if (!CacheCloudCopy(*login)) _cashCloudData.reset();
        OnAccountCreated.Raise();
    });
}

void PlayfabService::SignInMail(const std::string& mail, const std::string& password) {
    _backend.LoginWithEmail(Trim(mail), password, [this](const LoginReply& login) {
        if (!login) {
            Log::Info(login.Error().message);
            // The pointer leads into the reply, so a handler that needs the error later must copy
            // it.
            return OnManualLogin.Raise(&login.Error());
        }
        Log::Info("OnManualLoginDone: " + login->playerId);
        BecomeRegistered();
        CacheCloudCopy(*login);
        OnManualLogin.Raise(nullptr);
    });
}

void PlayfabService::SignUpMail(const std::string& mail, const std::string& password, bool fromGame) {
    _backend.Register(RegistrationOf(mail, password), [this, fromGame](const LoginReply& login) {
        if (!login) return OnRegisterError(login.Error(), fromGame);
        Log::Info("OnRegisterDone. PlayFabId: " + login->playerId);
        FinishRegistration(fromGame);
    });
}

// Credentials are added to the account already in use, so both outcomes are reported as a
// registration from the game and the current save is kept.
void PlayfabService::AddUsernamePassword(const std::string& mail, const std::string& password) {
    _backend.AddCredentials(RegistrationOf(mail, password), [this](const Result<>& result) {
        if (!result) return OnRegisterError(result.Error(), true);
        Log::Info("OnAddUsernamePassword. PlayFabId: " + PlayFabId());
        FinishRegistration(true);
    });
}

void PlayfabService::ResetPassword(const std::string& email) {
    // The server answers alike for every address; a failure means only that the request was not taken.
    _backend.RequestRecovery(Trim(email), _titleId, [](const Result<>& result) {
        // Looked up when the reply arrives, since the screen may have gone since the request was
        // sent.
        auto* screen = LoginScreenUiController::Instance;
        if (!screen) return;
        if (result) return screen->PasswordRecoverySent();
        Log::Info(result.Error().message);
        screen->PasswordRecoveryFailed(result.Error());
    });
}

void PlayfabService::UpdateCloud(const std::string& json, const std::string& key,
                                 std::function<void(const platform::ServiceError*)> done) {
    // What became of it is the save's to keep and to tell (`CloudWriteStatus`).
    _backend.WriteUserData(key, json, [this, done = std::move(done)](const Result<>& result) {
        // The caller hears of every outcome first. After that a 401 is only logged, while other
        // failures also reach the OnDoneAuth listeners.
        done(result ? nullptr : &result.Error());
        if (result) return;
        if (result.Error().httpStatus == Unauthorized) return Log::Info(fmt::format("OnError:{}", Unauthorized));
        OnError(result.Error());
    });
}

void PlayfabService::CheckIfAnonymous() {
    // With nobody logged in the answer is raised at once, before this call returns; otherwise it
    // comes with the reply.
    if (!HasPlayFabAuth()) {
        IsAnonymous = true;
        return OnAnonymousChecked.Raise(true);
    }
    CrashReporting::SetCustomKey("PlayFabId", PlayFabId());
    _backend.GetAccountInfo([this](const Result<platform::AccountInfo>& info) {
        // A failed request counts as anonymous but raises nothing, so listeners are told only what
        // the backend confirmed.
        IsAnonymous = !info || info->username.empty();
        if (info) OnAnonymousChecked.Raise(IsAnonymous);
    });
}

void PlayfabService::Logout() {
    LogLoginEvent("playfab_logout");
    _backend.ForgetCredentials();
    // Both must go, because CacheCloudCopy keeps the earlier copy when the next account has none,
    // and would pass this player's save to that account.
    _cashCloudData.reset();
    _cloudCopyTooLarge = 0;
}

bool PlayfabService::CacheCloudCopy(const platform::LoginResult& login) {
    _cloudCopyTooLarge = 0;
    if (const auto oversized = login.oversizedData.find(PlayerDataKey); oversized != login.oversizedData.end()) {
        // The account holds a copy all the same, which an earlier one must not stand in for.
        _cashCloudData.reset();
        // Zero means that no copy is too large, so the size is raised to at least 1: a reported 0
        // becomes 1, and 5000 stays 5000.
        _cloudCopyTooLarge = std::max<std::int64_t>(1, oversized->second);
        return true;
    }
    const auto found = login.userData.find(PlayerDataKey);
    // An empty text counts as no copy.
    if (found == login.userData.end() || found->second.empty()) return false;
    _cashCloudData = found->second;
    return true;
}

void PlayfabService::BecomeRegistered() {
    IsAnonymous = false;
    // Nobody waits for the link: the callers go on and raise their events whether or not it
    // succeeds.
    _backend.LinkDevice([](const Result<>& result) {
        // Only a full account is news: the player must then log in by e-mail on this device each time.
        if (result || result.Error().code != platform::ErrorCode::TooManyDevices) return;
        Log::Info(result.Error().message);
        if (auto* screen = LoginScreenUiController::Instance) {
            screen->SetError(result.Error().message + " Log in with your email address on this device next time.");
        }
    });
}

void PlayfabService::FinishRegistration(bool fromGame) {
    BecomeRegistered();
    PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    if (fromGame) {
        storage.Save(true, true);
        OnMailSignUp.Raise(nullptr);
    } else {
        // The saves and the cached copy are gone before the event, so a listener that starts the
        // new game finds nothing of the old one.
        storage.RemoveSaves();
        _cashCloudData.reset();  // The new game is the account's first save.
        _cloudCopyTooLarge = 0;
        OnMailNewGame.Raise(nullptr);
    }
}

// The flag picks the event that success would have raised, so a listener gets both outcomes in one
// place.
void PlayfabService::OnRegisterError(const platform::ServiceError& error, bool fromGame) {
    Log::Info("OnRegisterError " + error.message);
    (fromGame ? OnMailSignUp : OnMailNewGame).Raise(&error);
}

void PlayfabService::OnError(const platform::ServiceError& error) {
    Log::Info(fmt::format("OnError:{}", error.httpStatus));
    Log::Info(error.message);
    OnDoneAuth.Raise(&error);
}

}  // namespace game
