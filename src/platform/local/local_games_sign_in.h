#pragma once

#include "platform/games_sign_in.h"
#include "platform/hosted/http_channel.h"
#include "platform/system_dialogs.h"

namespace platform {

/// A games profile kept in the data folder. It comes into being when the player first agrees to sign in.
class LocalGamesSignIn final : public GamesSignIn, private engine::Object {
public:
    LocalGamesSignIn(HttpChannel& channel, SystemDialogs& dialogs, const std::string& dataFolder);

    void Activate() override;
    void AuthenticateSilently(StatusReply reply) override;
    void AuthenticateWithDialog(StatusReply reply) override;
    std::string UserId() const override;
    void RequestAuthCode(std::function<void(const std::string& code)> reply) override;

private:
    void CreateProfile();
    void Finish(SignInStatus status, StatusReply reply);

    HttpChannel& _channel;
    SystemDialogs& _dialogs;
    std::string _profileFile;
    std::string _secret;
    bool _authenticated = false;
};

}  // namespace platform
