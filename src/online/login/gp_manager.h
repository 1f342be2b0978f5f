#pragma once

#include <string>

#include "engine/core/routine.h"

namespace platform {
class GamesSignIn;
class IdentityClient;
}  // namespace platform

namespace game {

/// Gets a one-time code from the games profile, and signs in to the online service with it or links it to the player
/// already signed in. What goes wrong is shown on the login screen.
class GpManager : public engine::Object {
public:
    GpManager(platform::GamesSignIn& games, platform::IdentityClient& identity) : _games(games), _identity(identity) {}

    /// `manual` signs out first and asks the player. Ends at once while another run is under way.
    engine::Routine DoAuth(bool manual);

    /// The code of the last successful sign-in, or empty. A credential: never log it.
    const std::string& Token() const { return _token; }

private:
    engine::Routine Authenticate(bool manual);
    engine::Routine LoginGooglePlayGames();
    engine::Routine ManualGooglePlayGames();
    engine::Routine RequestToken();
    engine::Routine ReconcileWithSignedInPlayer();
    engine::Routine SignInWithGooglePlayGamesAsync(std::string authCode);
    engine::Routine LinkWithGooglePlayGamesAsync(std::string authCode);

    platform::GamesSignIn& _games;
    platform::IdentityClient& _identity;
    std::string _token;
    std::string _error;
    bool _isSigningIn = false;
};

}  // namespace game
