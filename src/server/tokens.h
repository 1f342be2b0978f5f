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

    /// A room token stands for the session that asked for it and ends with it, so that a log-out or a recovery also
    /// shuts its room connections out. Empty when the session is not valid.
    std::optional<std::string> IssueRoom(std::string_view session);
    /// The registered player whose valid session a room token stands for.
    std::optional<std::string> RoomPlayerOf(std::string_view token);

    /// Whom a valid token stands for.
    std::optional<std::string> SubjectOf(TokenKind kind, std::string_view token);

    /// Like `SubjectOf`, but the token is used up.
    std::optional<std::string> Consume(TokenKind kind, std::string_view token);

    /// Ends one token at once, and with a session its room tokens. False when it was not known.
    bool Revoke(TokenKind kind, std::string_view token);
    /// Also ends the room tokens of the subject's sessions.
    void RevokeAll(std::string_view subject);

private:
    void Store(const std::string& token, TokenKind kind, std::string_view subject, std::int64_t expires);

    Database& _database;
    Clock _clock;
};

}  // namespace server
