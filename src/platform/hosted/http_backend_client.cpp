/*
 * Turns account, data and server-function calls into JSON posts on one HttpChannel and reads the
 * answers back into plain values. A successful login leaves a session token here, which the later
 * requests of that account carry. Forgetting the login moves that token to a short queue of
 * sessions to be ended at the server. Each new request first gives that queue a push, so log-outs
 * need no timer of their own.
 */
#include "platform/hosted/http_backend_client.h"

#include <algorithm>

#include "platform/protocol/routes.h"

namespace platform {
namespace {

using engine::Json;

Json ToJson(const Registration& registration) {
    return Json::Object(
        {{"username", registration.username}, {"email", registration.email}, {"password", registration.password}});
}

/// A failure that a later attempt may not meet: no answer, a busy server or one of its own faults. A certificate
/// that is not trusted yet counts among them by its status.
bool IsPassing(const ServiceError& error) {
    return error.code == ErrorCode::Unreachable || error.code == ErrorCode::RateLimited || error.httpStatus >= 500;
}

}  // namespace

HttpBackendClient::HttpBackendClient(HttpChannel& channel, std::string deviceId)
    : _channel(channel), _deviceId(std::move(deviceId)) {}

void HttpBackendClient::LoginWithDevice(bool createAccount, Reply<LoginResult> reply) {
    LogIn(routes::DeviceLogin, Json::Object({{"deviceId", _deviceId}, {"create", createAccount}}), std::move(reply));
}

void HttpBackendClient::LoginWithEmail(const std::string& email, const std::string& password,
                                       Reply<LoginResult> reply) {
    // The device tells the server that its owner is the one logging in, should strangers be guessing at the account.
    LogIn(routes::EmailLogin, Json::Object({{"email", email}, {"password", password}, {"deviceId", _deviceId}}),
          std::move(reply));
}

void HttpBackendClient::Register(const Registration& registration, Reply<LoginResult> reply) {
    LogIn(routes::Register, ToJson(registration), std::move(reply));
}

void HttpBackendClient::ForgetCredentials() {
    // A session left alive would let anyone who copied its token act as the player until it expired.
    if (!_session.empty()) {
        // With eight sessions already waiting, the oldest gives up its place and is left to
        // expire, so the queue cannot grow while the server is away.
        if (_endingSessions.size() == MaxEndingSessions) _endingSessions.pop_front();
        _endingSessions.push_back({std::move(_session), 0});
    }
    _playerId.clear();
    // A moved-from string may still hold anything, so it has to be cleared before an empty session
    // can mean that nobody is logged in.
    _session.clear();
    // Requests made earlier took a copy of the token when they were posted, and the channel sends
    // in order, so they still go out under the old session before this ends it.
    EndSessions();
}

void HttpBackendClient::EndSessions() {
    // One at a time: a second call during the wait would send the same front entry again and use
    // up another of its attempts.
    if (_ending || _endingSessions.empty()) return;
    _ending = true;
    EndingSession& next = _endingSessions.front();
    ++next.attempts;
    // Sent even behind a request that timed out: the server may well answer this one.
    _channel.PostRegardless(
        routes::Logout, next.session, Json::Object(), [this, session = next.session](const Result<>& result) {
            _ending = false;
            // Found again by its token, since ForgetCredentials may have dropped this entry from a
            // full queue during the wait. If it is gone, the sessions left wait for the next
            // request.
            const auto ending = std::ranges::find(_endingSessions, session, &EndingSession::session);
            if (ending == _endingSessions.end()) return;
            // A passing failure keeps the entry at the front without trying again here, which
            // would go round and round while the server is away; the next request does that.
            // Attempts are counted before sending, so at the tenth failure 10 < 10 is false and
            // the entry is erased, as it is after a success or a lasting refusal.
            if (!result && IsPassing(result.Error()) && ending->attempts < MaxLogoutAttempts) return;
            _endingSessions.erase(ending);
            EndSessions();
        });
}

void HttpBackendClient::AddCredentials(const Registration& registration, Reply<> reply) {
    EndSessions();
    _channel.Post(routes::AddCredentials, _session, ToJson(registration), std::move(reply));
}

void HttpBackendClient::LinkDevice(Reply<> reply) {
    EndSessions();
    _channel.Post(routes::LinkDevice, _session, Json::Object({{"deviceId", _deviceId}}), std::move(reply));
}

void HttpBackendClient::GetAccountInfo(Reply<AccountInfo> reply) {
    EndSessions();
    _channel.Post(routes::AccountInfo, _session, Json::Object(), std::move(reply),
                  [](const Json& answer) { return AccountInfo{answer["username"].AsString()}; });
}

void HttpBackendClient::RequestRecovery(const std::string& email, const std::string& titleId, Reply<> reply) {
    EndSessions();
    // Goes without a session, so it can be asked for when nobody is logged in.
    _channel.Post(routes::Recover, "", Json::Object({{"email", email}, {"titleId", titleId}}), std::move(reply));
}

void HttpBackendClient::WriteUserData(const std::string& key, std::string value, Reply<> reply) {
    EndSessions();
    Json body = Json::Object({{"key", key}});
    // Moved in on its own, because a braced list would copy the value.
    body.Set("value", std::move(value));
    _channel.Post(routes::WriteUserData, _session, std::move(body), std::move(reply));
}

void HttpBackendClient::RunFunction(const std::string& name, const std::string& argument, Reply<std::string> reply) {
    EndSessions();
    // The argument is nested as JSON, not as a quoted text, so it must parse: otherwise JsonError
    // reaches the caller from here, nothing is posted and the reply is never called.
    _channel.Post(routes::RunFunction, _session, Json::Object({{"name", name}, {"argument", Json::Parse(argument)}}),
                  std::move(reply), [](const Json& answer) {
                      // Text results keep their JSON quotes: a function that returns the string ok
                      // yields "ok", four characters long.
                      return answer["result"].IsNull() ? std::string() : answer["result"].Dump();
                  });
}

void HttpBackendClient::GetRoomToken(const std::string& applicationId, Reply<std::string> reply) {
    EndSessions();
    _channel.Post(routes::RoomToken, _session, Json::Object({{"applicationId", applicationId}}), std::move(reply),
                  [](const Json& answer) { return answer["token"].AsString(); });
}

void HttpBackendClient::LogIn(const char* route, Json body, Reply<LoginResult> reply) {
    EndSessions();
    // Runs on the main thread before the reply, and only for a successful answer, so the reply
    // already sees the new PlayerId.
    _channel.Post(route, "", std::move(body), std::move(reply), [this](const Json& answer) {
        LoginResult login{PlayerIdOf(answer), {}};
        for (const auto& [key, value] : answer["userData"].Members()) login.userData[key] = value.AsString();
        if (const Json* oversized = answer.Find("oversizedData")) {
            for (const auto& [key, size] : oversized->Members()) login.oversizedData[key] = size.AsInt64();
        }
        if (answer["session"].AsString().empty()) throw engine::JsonError("session: is empty");
        // The members change only after the whole answer has been read. A JsonError thrown above
        // becomes an UnreadableAnswer error and leaves the earlier login as it was.
        _session = answer["session"].AsString();
        _playerId = login.playerId;
        return login;
    });
}

}  // namespace platform
