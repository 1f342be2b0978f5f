/*
 * Signs the player in with a secret stored in a file on the device. Activate has to run first, as
 * it loads the secret that the silent sign-in depends on. The dialog creates a profile if there is
 * none and then takes the silent path, so both report through Finish. RequestAuthCode exchanges
 * the secret for a code from the server.
 */
#include "platform/local/local_games_sign_in.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/protocol/games_profile.h"
#include "platform/protocol/routes.h"

namespace platform {

using engine::Json;

LocalGamesSignIn::LocalGamesSignIn(HttpChannel& channel, SystemDialogs& dialogs, const std::string& dataFolder)
    : _channel(channel), _dialogs(dialogs), _profileFile(dataFolder + "/games-profile") {}

void LocalGamesSignIn::Activate() {
    // A missing file leaves the secret empty, which means that no profile exists yet.
    _secret = engine::ReadFile(_profileFile).value_or("");
}

void LocalGamesSignIn::AuthenticateSilently(StatusReply reply) {
    Finish(_secret.empty() ? SignInStatus::Failed : SignInStatus::Success, std::move(reply));
}

void LocalGamesSignIn::AuthenticateWithDialog(StatusReply reply) {
    _dialogs.Ask({.title = "Games profile",
                  .text = "Sign in to Hearthward with this device's games profile?",
                  .note = "The profile is kept on this device and is used only to find your cloud save.",
                  .acceptLabel = "Sign in",
                  .declineLabel = "Cancel",
                  .onAnswer = [this, reply = std::move(reply)](bool accepted) {
                      if (!accepted) return Finish(SignInStatus::Cancelled, reply);
                      if (_secret.empty()) engine::Guarded([this] { CreateProfile(); });
                      AuthenticateSilently(reply);
                  }});
}

std::string LocalGamesSignIn::UserId() const {
    return _authenticated ? GamesUserIdOf(_secret) : "";
}

void LocalGamesSignIn::RequestAuthCode(std::function<void(const std::string& code)> reply) {
    // A failed request reaches the caller as an empty code.
    _channel.Post<std::string>(
        routes::GamesAuthCode, "", Json::Object({{"profile", _authenticated ? _secret : ""}}),
        [reply = std::move(reply)](const Result<std::string>& code) { reply(code ? *code : ""); },
        [](const Json& answer) { return answer["code"].AsString(); });
}

void LocalGamesSignIn::CreateProfile() {
    const std::string secret = NewSecret();
    engine::WriteFileSafely(_profileFile, secret);
    // Set only after the write has returned. If the write throws, the secret stays empty and the
    // sign-in reports Failed instead of using a profile that the next run could not find.
    _secret = secret;
}

void LocalGamesSignIn::Finish(SignInStatus status, StatusReply reply) {
    // Changes at once, before the queued reply, so UserId already matches the status when the
    // reply runs. Cancelling the dialog also ends an earlier sign-in.
    _authenticated = status == SignInStatus::Success;
    engine::Worker::Later(this, [status, reply = std::move(reply)] { reply(status); });
}

}  // namespace platform
