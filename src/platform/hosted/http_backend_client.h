#pragma once

#include <deque>

#include "platform/backend_client.h"
#include "platform/hosted/http_channel.h"

namespace platform {

/// The backend as our own server offers it.
class HttpBackendClient final : public BackendClient {
public:
    HttpBackendClient(HttpChannel& channel, std::string deviceId);

    const std::string& PlayerId() const override { return _playerId; }

    void LoginWithDevice(bool createAccount, Reply<LoginResult> reply) override;
    void LoginWithEmail(const std::string& email, const std::string& password, Reply<LoginResult> reply) override;
    void Register(const Registration& registration, Reply<LoginResult> reply) override;
    void ForgetCredentials() override;

    void AddCredentials(const Registration& registration, Reply<> reply) override;
    void LinkDevice(Reply<> reply) override;
    void GetAccountInfo(Reply<AccountInfo> reply) override;
    void RequestRecovery(const std::string& email, const std::string& titleId, Reply<> reply) override;

    void WriteUserData(const std::string& key, std::string value, Reply<> reply) override;
    void RunFunction(const std::string& name, const std::string& argument, Reply<std::string> reply) override;
    void GetRoomToken(const std::string& applicationId, Reply<std::string> reply) override;

    /// How many times a log-out is tried before its session is left to expire, and how many such sessions are kept.
    static constexpr int MaxLogoutAttempts = 10;
    static constexpr std::size_t MaxEndingSessions = 8;

private:
    struct EndingSession {
        std::string session;
        int attempts = 0;
    };

    void LogIn(const char* route, engine::Json body, Reply<LoginResult> reply);
    /// Sends the oldest log-out that the server has not yet answered, unless one is under way. Called before every
    /// request, so that a log-out that found the server unreachable goes out once it can be reached.
    void EndSessions();

    HttpChannel& _channel;
    std::string _deviceId;
    std::string _playerId;
    std::string _session;
    std::deque<EndingSession> _endingSessions;
    bool _ending = false;
};

}  // namespace platform
