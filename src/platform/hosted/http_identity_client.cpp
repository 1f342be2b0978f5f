/*
 * Signs the player in at the server and reads and writes that player's cloud files with the token
 * it gets. Initialize picks the environment and loads its stored token, so it comes before a
 * sign-in that should resume an account. Both ways of signing in end in SignIn, which stores the
 * new token and the player's id. The other requests send whatever token is held when they are
 * made.
 */
#include "platform/hosted/http_identity_client.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"

namespace platform {

using engine::Json;

HttpIdentityClient::HttpIdentityClient(HttpChannel& channel, std::string dataFolder)
    : _channel(channel), _dataFolder(std::move(dataFolder)) {}

void HttpIdentityClient::Initialize(const std::string& environment) {
    // An empty or unchanged name keeps the current sign-in. A new one drops the player's id, which
    // makes the check below read the other environment's token file.
    if (!environment.empty() && environment != _environment) {
        _environment = environment;
        _playerId.clear();
    }
    if (!IsSignedIn()) _token = engine::ReadFile(TokenFile()).value_or("");
}

void HttpIdentityClient::SignInAnonymously(Reply<> reply) {
    SignIn(routes::SignInAnonymously, Json::Object({{"token", _token}}),
           [this, sent = _token, reply = std::move(reply)](const Result<>& result) {
               // A refused token is dropped before the reply, so a retry made from there sends an
               // empty one. The comparison spares a token that another sign-in has stored in the
               // meantime.
               if (!result && result.Error().code == ErrorCode::NotAuthenticated && _token == sent) StoreToken("");
               if (reply) reply(result);
           });
}

void HttpIdentityClient::SignInWithCode(const std::string& authCode, Reply<> reply) {
    SignIn(routes::SignInWithCode, Json::Object({{"code", authCode}}), std::move(reply));
}

void HttpIdentityClient::LinkCode(const std::string& authCode, Reply<> reply) {
    _channel.Post(routes::LinkCode, _token, Json::Object({{"code", authCode}}), std::move(reply));
}

void HttpIdentityClient::GetPlayerInfo(Reply<IdentityInfo> reply) {
    _channel.Post(routes::IdentityInfo, _token, Json::Object(), std::move(reply), [](const Json& answer) {
        const Json& linked = answer["gamesUserId"];
        return linked.IsNull() ? IdentityInfo{} : IdentityInfo{linked.AsString()};
    });
}

void HttpIdentityClient::SignOut() {
    _playerId.clear();
    StoreToken("");
    // Raised later, so that listeners do not run inside the caller's own call, by which time the
    // id and token are gone.
    engine::Worker::Later(this, [this] { OnSignedOut.Raise(); });
}

void HttpIdentityClient::DeleteAccount(Reply<> reply) {
    _channel.Post(routes::DeleteIdentity, _token, Json::Object(), std::move(reply), [this](const Json&) {
        // Reached only when the server has deleted the account; after a failure the player stays
        // signed in.
        SignOut();
        return Done{};
    });
}

void HttpIdentityClient::Describe(const std::string& key, Reply<CloudFileInfo> reply) {
    _channel.Post(routes::DescribeFile, _token, Json::Object({{"key", key}}), std::move(reply), [](const Json& answer) {
        const Json* most = answer.Find("mostBytes");
        return CloudFileInfo{answer["size"].AsInt64(), most ? most->AsInt64() : 0};
    });
}

void HttpIdentityClient::Read(const std::string& key, Reply<std::string> reply) {
    _channel.Post(routes::ReadFile, _token, Json::Object({{"key", key}}), std::move(reply),
                  [](const Json& answer) { return answer["content"].AsString(); });
}

void HttpIdentityClient::Write(const std::string& key, std::string content, Reply<> reply) {
    Json body = Json::Object({{"key", key}});
    body.Set("content", std::move(content));
    _channel.Post(routes::WriteFile, _token, std::move(body), std::move(reply));
}

void HttpIdentityClient::SignIn(const char* route, Json body, Reply<> reply) {
    _channel.Post(route, "", std::move(body), std::move(reply), [this](const Json& answer) {
        // PlayerIdOf throws for an unusable id, so it comes before the token is stored: a bad
        // answer must not replace a working sign-in.
        const std::string& id = PlayerIdOf(answer);
        StoreToken(answer["token"].AsString());
        _playerId = id;
        return Done{};
    });
}

void HttpIdentityClient::StoreToken(std::string token) {
    // Spares a file write when a sign-in returns the token already held.
    if (token == _token) return;
    _token = std::move(token);
    // A token that cannot be stored still serves for this run.
    engine::Guarded([this] { engine::WriteFileSafely(TokenFile(), _token); });
}

std::string HttpIdentityClient::TokenFile() const {
    // Part of the environment's fingerprint goes into the name, so that switching environments
    // does not overwrite the other's token.
    return _dataFolder + "/sign-in-" + Fingerprint(_environment).substr(0, 8) + ".token";
}

}  // namespace platform
