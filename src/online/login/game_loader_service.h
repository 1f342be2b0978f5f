#pragma once

#include <exception>
#include <string>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "online/login/firebase_start.h"

namespace platform {
struct ServiceError;
}

namespace game {

class PlayerDataStorageService;
class PlayfabService;
class UnityGameServices;

/// The start sequence: from the local save and the online accounts it works out which account and save the player goes
/// on with, and leads the login screen through each step. It outlives that screen, and hears of failed cloud writes.
class GameLoaderService : public engine::Service, public engine::Published<GameLoaderService> {
public:
    GameLoaderService(PlayfabService& playfab, PlayerDataStorageService& storage, UnityGameServices& gameServices);

    /// Begins the sequence; the login screen must be set up.
    void Init();

    // The player's decisions.
    void StartLoadingGame();
    void NewGame();
    /// A new game in place of copies that cannot be loaded, which stay where they are kept.
    void NewGameInstead();
    void Retry();

private:
    void OnFirebaseDependenciesChecked();
    void OnStartSequenceError(FirebaseStart::ErrorType type, std::exception_ptr error, std::string dependencyStatus);
    void OnPlayFabDoneCachedAuth(const platform::ServiceError* error);
    void OnPlayFabAccountCreated();
    void OnPlayFabManualLogin(const platform::ServiceError* error);
    void OnPlayFabMailNewGame(const platform::ServiceError* error);
    void OnGpgsAuthCompleted(bool manual);
    void UnitySaveLoaded();
    void Loaded();

    void ShowLoggedIn(const char* eventName);
    void LogOut(const char* eventName);
    void RefuseGamesSave(const char* eventName, const char* message, bool offerNewGame);
    void LoadGamesSave(const char* eventName);

    PlayfabService& _playfabService;
    PlayerDataStorageService& _storage;
    UnityGameServices& _gameServices;
    /// Whether the last games sign-in was the player's wish rather than the sequence's.
    bool _gpgsAuthManual = false;
};

}  // namespace game
