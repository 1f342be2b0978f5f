/*
 * Declares one object that serves as both the identity client and the cloud files, so that a
 * sign-in through the first gives the second its token.
 */
#pragma once

#include "platform/cloud_files.h"
#include "platform/hosted/http_channel.h"
#include "platform/identity_client.h"

namespace platform {

/// The sign-in service and its cloud files as our own server offers them. The token is kept in the data folder.
class HttpIdentityClient final : public IdentityClient, public CloudFiles, private engine::Object {
public:
    HttpIdentityClient(HttpChannel& channel, std::string dataFolder);

    void Initialize(const std::string& environment) override;
    bool HasStoredToken() const override { return !_token.empty(); }
    bool IsSignedIn() const override { return !_playerId.empty(); }
    const std::string& PlayerId() const override { return _playerId; }

    void SignInAnonymously(Reply<> reply) override;
    void SignInWithCode(const std::string& authCode, Reply<> reply) override;
    void LinkCode(const std::string& authCode, Reply<> reply) override;
    void GetPlayerInfo(Reply<IdentityInfo> reply) override;
    void SignOut() override;
    void DeleteAccount(Reply<> reply) override;

    void Describe(const std::string& key, Reply<CloudFileInfo> reply) override;
    void Read(const std::string& key, Reply<std::string> reply) override;
    void Write(const std::string& key, std::string content, Reply<> reply) override;

private:
    void SignIn(const char* route, engine::Json body, Reply<> reply);
    // An empty token is written as an empty file, which Initialize reads back as no stored token.
    void StoreToken(std::string token);
    std::string TokenFile() const;

    HttpChannel& _channel;
    std::string _dataFolder;
    std::string _environment = "production";
    // Can be set while _playerId is empty: a token read from the file counts as stored, but nobody
    // is signed in until the server has accepted a sign-in.
    std::string _token;
    std::string _playerId;
};

}  // namespace platform
