#pragma once

#include <string>
#include <string_view>

#include "server/database.h"
#include "server/limits.h"
#include "server/rate_limit.h"
#include "server/tokens.h"

namespace server {

struct SignIn {
    std::string playerId;
    std::string token;
};

/// The players of the sign-in service, who are reached through a games profile rather than an account, and their
/// cloud files. What cannot be done is thrown as a `Refusal`.
class Identities {
public:
    Identities(Database& database, Tokens& tokens, const Clock& clock, const Limits& limits = {});

    /// A short-lived, one-time proof that the caller holds a games profile. `origin` is what the limit on them is
    /// counted by.
    std::string IssueAuthCode(std::string_view profileSecret, const std::string& origin);

    /// Restores the player of a stored token, or creates one when the token is empty. `origin`, the caller's network
    /// address, is what the limit on new players is counted by.
    SignIn SignInAnonymously(std::string_view storedToken, const std::string& origin);
    SignIn SignInWithCode(std::string_view authCode, const std::string& origin);

    /// The player behind a token.
    std::string Authenticate(std::string_view token);

    void Link(std::string_view playerId, std::string_view authCode);
    /// Empty when no games profile is linked.
    std::string GamesUserOf(std::string_view playerId);
    void Delete(std::string_view playerId);

    std::string ReadFile(std::string_view playerId, std::string_view key);
    /// The largest file that a write could carry back, for no save's body may be larger.
    std::int64_t MostWritableBytes() const { return _saveBodyBytes; }
    void WriteFile(std::string_view playerId, std::string_view key, std::string_view content);

private:
    std::string CreatePlayer(const std::string& origin);
    std::string ConsumeCode(std::string_view authCode);

    Database& _database;
    Tokens& _tokens;
    RateLimit _newPlayers;
    RateLimit _authCodes;
    std::int64_t _saveBodyBytes;
};

}  // namespace server
