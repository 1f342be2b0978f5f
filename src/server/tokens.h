#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/clock.h"
#include "server/database.h"

namespace server {

/// The numbers are stored.
enum class TokenKind { Session = 0, Room = 1, Recovery = 2, GamesAuthCode = 3, Identity = 4 };

/// Random bearer secrets, each standing for one subject. Only their fingerprints are stored.
class Tokens {
public:
    Tokens(Database& database, Clock clock);

    /// Also forgets expired tokens, and the subject's oldest ones of this kind when it has many.
    std::string Issue(TokenKind kind, std::string_view subject);

    /// Whom a valid token stands for.
    std::optional<std::string> SubjectOf(TokenKind kind, std::string_view token);

    /// Like `SubjectOf`, but the token is used up.
    std::optional<std::string> Consume(TokenKind kind, std::string_view token);

    /// Ends one token at once. False when it was not known.
    bool Revoke(TokenKind kind, std::string_view token);
    void RevokeAll(std::string_view subject);

private:
    Database& _database;
    Clock _clock;
};

}  // namespace server
