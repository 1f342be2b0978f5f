#include "online/login/game_loader_service.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/save/player_data_storage_service.h"
#include "online/login/disk_full.h"
#include "online/login/login_events.h"
#include "online/login/login_screen_ui_controller.h"
#include "online/login/playfab_service.h"
#include "online/login/unity_game_services.h"

namespace game {
namespace {

/// Null once the game has left the login screen, which answers that come late must allow for.
LoginScreenUiController* Screen() {
    return LoginScreenUiController::Instance;
}

bool BelongsToAnother(const std::shared_ptr<PlayerDataModel>& save, const std::string& playerId) {
    return save && !save->Meta.playFabId.empty() && save->Meta.playFabId != playerId;
}

}  // namespace

GameLoaderService::GameLoaderService(PlayfabService& playfab, PlayerDataStorageService& storage,
                                     UnityGameServices& gameServices)
    : _playfabService(playfab), _storage(storage), _gameServices(gameServices) {
    FirebaseStart::OnFirebaseDependenciesChecked.Subscribe(this, &GameLoaderService::OnFirebaseDependenciesChecked);
    FirebaseStart::OnStartSequenceError.Subscribe(this, &GameLoaderService::OnStartSequenceError);
    playfab.OnDoneAuth.Subscribe(this, &GameLoaderService::OnPlayFabDoneCachedAuth);
    playfab.OnAccountCreated.Subscribe(this, &GameLoaderService::OnPlayFabAccountCreated);
    playfab.OnManualLogin.Subscribe(this, &GameLoaderService::OnPlayFabManualLogin);
    playfab.OnMailNewGame.Subscribe(this, &GameLoaderService::OnPlayFabMailNewGame);
    gameServices.OnGpgsAuthCompleted.Subscribe(this, &GameLoaderService::OnGpgsAuthCompleted);
    storage.UnitySaveLoaded.Subscribe(this, &GameLoaderService::UnitySaveLoaded);
    storage.Loaded.Subscribe(this, &GameLoaderService::Loaded);
    engine::Runtime::Instance->GetDesktop().KeepScreenAwake(true);
}

void GameLoaderService::Init() {
    engine::Log::Info("Starting firebase dependencies check");
    OnFirebaseDependenciesChecked();  // The first scene has checked them already.
}

void GameLoaderService::OnFirebaseDependenciesChecked() {
    if (_storage.IsFirst()) {
        LogLoginEvent("no_local_save");
        if (Screen()) Screen()->FirstOpen();
    } else if (_storage.LocalPlayerDataModel()->Meta.playFabId.empty()) {
        LogLoginEvent("local_save_playfabID_null");
        _gameServices.StartGpgsAuth();
    } else {
        LogLoginEvent("local_save_have_playfabId");
        _playfabService.StartCachedLogin();
    }
    if (Screen()) Screen()->FirebaseReady();
}

void GameLoaderService::StartLoadingGame() {
    if (_storage.IsLoaded()) return;
    LogLoginEvent("start_loading_game");
    _storage.TapToStart();
}

void GameLoaderService::NewGame() {
    LogLoginEvent("first_open_new_game_pressed");
    _playfabService.CreateAnonymousAccountFromLocalSave();
}

void GameLoaderService::NewGameInstead() {
    LogLoginEvent("new_game_instead_pressed");
    _storage.BeginNewGame();
}

void GameLoaderService::Retry() {
    LogLoginEvent("playfab_retry_button_pressed");
    if (Screen()) Screen()->SetError("");
    _playfabService.StartCachedLogin();
}

void GameLoaderService::OnStartSequenceError(FirebaseStart::ErrorType type, std::exception_ptr error,
                                             std::string dependencyStatus) {
    AnalyticsEvent event(EventNames::StartSequenceError, 1.f);
    event.AddParameter(ParameterNames::ErrorType, std::string(FirebaseStart::Name(type)));
    AnalyticsSystem::Log(std::move(event), false);
    if (type == FirebaseStart::ErrorType::ServerTimeout) {
        AnalyticsEvent checked(EventNames::FirestoreChecked, 1.f);
        checked.AddParameter(ParameterNames::FirestoreStatus, std::string("unavailable"));
        AnalyticsSystem::Log(std::move(checked), false);
    }
    if (Screen()) Screen()->SequenceError(type, dependencyStatus);
    if (!error) return;

    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        engine::Log::Error(fmt::format("{} encountered an error: {}", FirebaseStart::Name(type), exception.what()));
        throw;  // Ends this call, and the crash reporter hears of it.
    }
}

void GameLoaderService::OnPlayFabDoneCachedAuth(const platform::ServiceError* error) {
    if (error && error->code == platform::ErrorCode::AccountNotFound) {
        LogOut("playfab_cached_id_fine");
        // Said as what it is: the save's account is deleted, or no longer knows this device.
        const std::string& account = _storage.LocalPlayerDataModel()->Meta.playFabId;
        if (Screen() && !account.empty())
            Screen()->SetError(SaveProblemText({SaveProblem::Kind::AccountUnknown, account, ""}));
    } else if (error) {
        AnalyticsEvent event("playfab_cached_id_error", 1.f);
        event.AddParameter("playfab_error", std::string(platform::ErrorCodeName(error->code)));
        AnalyticsSystem::Log(std::move(event), false);
        if (!Screen()) return;
        // A full disk at the server is no matter of the connection, and trying again will not help until there is room.
        if (error->code == platform::ErrorCode::OutOfSpace)
            return Screen()->ShowStartProblem(DiskFull::Title, error->message);
        // A certificate that is not trusted is no matter of the connection either, and says so in its place.
        const std::string notFetched =
            fmt::format("Your game could not be fetched from the server at {}.\n", _playfabService.ServerUrl());
        if (error->code == platform::ErrorCode::UntrustedCertificate)
            return Screen()->PlayFabError(notFetched + error->message);
        // The server did answer, so the connection is not to blame; nor is the account, which the answer never named.
        if (error->code == platform::ErrorCode::UnreadableAnswer)
            return Screen()->PlayFabError(notFetched +
                                          "The server answered, but its answer could not be read. Try again later, or "
                                          "ask whoever runs the server.");
        Screen()->PlayFabError(notFetched + "Please check your connection.");
        // The retry panel speaks of the connection; a server that asks the player to wait says why itself.
        if (error->code == platform::ErrorCode::RateLimited) Screen()->SetError(error->message);
    } else if (BelongsToAnother(_storage.LocalPlayerDataModel(), _playfabService.PlayFabId())) {
        LogOut("playfab_cached_id_not_local");
    } else if (BelongsToAnother(_storage.UnityPlayerDataModel(), _playfabService.PlayFabId())) {
        LogOut("playfab_cached_id_not_unity");
    } else {
        ShowLoggedIn("playfab_cached_login_fine");
    }
}

void GameLoaderService::OnPlayFabAccountCreated() {
    ShowLoggedIn("playfab_anonymous_account_created");
    if (_storage.IsFirst() && !_storage.IsLoaded()) _storage.TapToStart();
}

void GameLoaderService::OnPlayFabManualLogin(const platform::ServiceError* error) {
    if (!error) return ShowLoggedIn("playfab_manual_sign_in_successful");
    LogLoginEvent("playfab_manual_sign_in_error");
    if (Screen()) Screen()->ManualPlayFabError(*error);
}

void GameLoaderService::OnPlayFabMailNewGame(const platform::ServiceError* error) {
    if (!error) return ShowLoggedIn("playfab_manual_register_successful");
    LogLoginEvent("playfab_manual_register_error");
    if (Screen()) Screen()->RegistrationPlayFabError(*error);
}

void GameLoaderService::OnGpgsAuthCompleted(bool manual) {
    LogLoginEvent("gpgs_manual_auth_completed");
    _gpgsAuthManual = manual;
    // The save lost its account during play, which is why the sign-in was tried at all: that is the news, not a
    // sign-in that found no games profile.
    const SaveProblem* gone = FindProblem(_storage.Problems(), {SaveProblem::Kind::AccountGone});
    if (!manual && gone && Screen()) Screen()->SetError(SaveProblemText(*gone));
    _storage.LoadUnitySaveAsync();
}

void GameLoaderService::UnitySaveLoaded() {
    LogLoginEvent("unity_save_loaded");
    if (Screen()) Screen()->SetUnityId(_gameServices.PlayerId());

    const PlayerDataModel* save = _storage.UnityPlayerDataModel().get();
    if (save && save->Meta.playFabId.empty()) {
        LoadGamesSave(_gpgsAuthManual ? "manual_unity_save_playfab_id_null" : "unity_save_playfab_id_null");
    } else if (_gpgsAuthManual && save) {
        RefuseGamesSave("manual_unity_save_already_migrated",
                        "Google Play Services save already migrated. Please login via Email", false);
    } else if (_gpgsAuthManual) {
        RefuseGamesSave("manual_unity_save_null",
                        "Google Play Services save doesn't exist. Please login via Email or Start New Game", true);
    } else if (save) {
        LogLoginEvent("unity_save_playfab_id_not_null");
        _playfabService.StartCachedLogin();
    } else {
        LogLoginEvent("unity_save_null");
        _playfabService.CreateAnonymousAccountFromLocalSave();
    }
}

void GameLoaderService::Loaded() {
    engine::Runtime::Instance->SetTargetFrameRate(_storage.Model().Settings.fps60 ? 60 : 30);
}

void GameLoaderService::ShowLoggedIn(const char* eventName) {
    LogLoginEvent(eventName);
    // The title's log-out warns a guest, so it must know whether this account is one.
    _playfabService.CheckIfAnonymous();
    if (!_storage.IsLoaded()) _storage.ReadBackendCopy();
    if (!Screen()) return;
    Screen()->PlayFabLoadedFine(_playfabService.PlayFabId());
    // Going on could only refuse the same copies again.
    if (_storage.NothingToPlay() && !_storage.IsLoaded()) Screen()->OfferNewGame();
}

void GameLoaderService::LogOut(const char* eventName) {
    LogLoginEvent(eventName);
    _playfabService.Logout();
    if (Screen()) Screen()->SetLoggedOut(true);
}

void GameLoaderService::RefuseGamesSave(const char* eventName, const char* message, bool offerNewGame) {
    LogLoginEvent(eventName);
    if (!Screen()) return;
    Screen()->SetError(message);
    Screen()->SetLoggedOut(offerNewGame);
}

void GameLoaderService::LoadGamesSave(const char* eventName) {
    if (_storage.IsLoaded()) return;
    LogLoginEvent(eventName);
    _playfabService.Logout();
    _storage.StartLoadingUnity();
}

}  // namespace game
