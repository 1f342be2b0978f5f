#pragma once

#include <optional>
#include <string>

#include "engine/core/service.h"
#include "platform/backend_client.h"
#include "ports/backend_account.h"

namespace game {

/// The gateway to the backend for all that concerns the account: logging in, registering, and the backend's copy of the
/// save. It decides nothing, and reports each outcome through an event whose error is null on success.
class PlayfabService : public engine::Service, public engine::Published<PlayfabService>, public IBackendAccount {
public:
    using engine::Published<PlayfabService>::Instance;
    using Outcome = engine::Event<const platform::ServiceError*>;

    static constexpr char PlayerDataKey[] = "PlayerData";

    /// `serverUrl` names the server to the player.
    PlayfabService(platform::BackendClient& backend, std::string titleId, std::string serverUrl = {});

    /// The silent login; also the failure of creating a device account, or of a cloud write.
    Outcome OnDoneAuth;
    engine::Event<> OnAccountCreated;
    Outcome OnManualLogin;
    /// Registration from the game, and from the login screen.
    Outcome OnMailSignUp, OnMailNewGame;

    /// True until the account is known to have a user name.
    bool IsAnonymous = true;

    const std::string& ServerUrl() const { return _serverUrl; }
    /// Empty when nobody is logged in.
    const std::string& PlayFabId() const { return _backend.PlayerId(); }
    bool HasPlayFabAuth() const override { return !PlayFabId().empty(); }
    std::string AccountId() const override { return PlayFabId(); }
    std::optional<std::string> CloudCopy() const override { return _cashCloudData; }
    std::int64_t CloudCopyTooLarge() const override { return _cloudCopyTooLarge; }

    void StartCachedLogin();
    /// A device that already has an account gets that one back.
    void CreateAnonymousAccountFromLocalSave();
    void SignInMail(const std::string& mail, const std::string& password);
    /// From the login screen it starts a new game; from the game it keeps the one being played.
    void SignUpMail(const std::string& mail, const std::string& password, bool fromGame);
    /// Registers the device account that is logged in.
    void AddUsernamePassword(const std::string& mail, const std::string& password);
    void ResetPassword(const std::string& email);
    void UpdateCloud(const std::string& json, const std::string& key,
                     std::function<void(const platform::ServiceError*)> done) override;
    void CheckIfAnonymous() override;
    void Logout();

private:
    using LoginReply = platform::Result<platform::LoginResult>;

    /// False, keeping the earlier copy, when the account holds none.
    bool CacheCloudCopy(const platform::LoginResult& login);
    void BecomeRegistered();
    void FinishRegistration(bool fromGame);
    void OnRegisterError(const platform::ServiceError& error, bool fromGame);
    void OnError(const platform::ServiceError& error);

    platform::BackendClient& _backend;
    std::string _titleId, _serverUrl;
    std::optional<std::string> _cashCloudData;
    std::int64_t _cloudCopyTooLarge = 0;
};

}  // namespace game
