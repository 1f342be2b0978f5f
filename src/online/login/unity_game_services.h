#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "online/login/gp_manager.h"
#include "ports/games_account.h"

namespace game {

/// Runs the sign-in with the device's games profile, which opens the online file store of older saves.
class UnityGameServices : public engine::Service, public engine::Published<UnityGameServices>, public IGamesAccount {
public:
    using engine::Published<UnityGameServices>::Instance;

    UnityGameServices(platform::GamesSignIn& games, platform::IdentityClient& identity, std::string environment);
    void Initialize() override;

    /// Raised whatever came of it: true after the player's own sign-in, false after the automatic one.
    engine::Event<bool> OnGpgsAuthCompleted;

    /// The automatic sign-in, which never asks the player anything.
    void StartGpgsAuth() { StartRoutine(AutomaticAuth()); }
    engine::Routine ManualAuth();

    bool HasGamesToken() const override { return !_gpManager.Token().empty(); }
    const std::string& PlayerId() const;

private:
    engine::Routine AutomaticAuth();
    engine::Routine SignInCachedUserAsync();

    platform::GamesSignIn& _games;
    platform::IdentityClient& _identity;
    std::string _environment;
    GpManager _gpManager;
};

}  // namespace game
