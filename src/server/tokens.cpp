#include "server/tokens.h"

#include <utility>

#include "platform/protocol/secrets.h"

namespace server {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Day = 24 * 60 * Minute;
constexpr std::int64_t KeptPerSubject = 32;

std::int64_t LifetimeOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::GamesAuthCode: return 5 * Minute;
        case TokenKind::Recovery: return 60 * Minute;
        // The game never renews these, and an idle game is left running for weeks. A room token lasts no longer than
        // the session that asked for it.
        case TokenKind::Session:
        case TokenKind::Room: return 365 * Day;
        // An anonymous identity has no other way back in.
        case TokenKind::Identity: return 100 * 365 * Day;
    }
    return 0;
}

std::int64_t Stored(TokenKind kind) {
    return static_cast<std::int64_t>(kind);
}

}  // namespace

Tokens::Tokens(Database& database, Clock clock) : _database(database), _clock(std::move(clock)) {}

std::string Tokens::Issue(TokenKind kind, std::string_view subject) {
    std::string token = platform::NewSecret();
    Store(token, kind, subject, _clock() + LifetimeOf(kind));
    return token;
}

std::optional<std::string> Tokens::IssueRoom(std::string_view session) {
    // The room token's subject is the session's fingerprint, which is how the session is stored.
    const std::string sessionHash = platform::Fingerprint(session);
    const auto expires = _database.Text("SELECT expires FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                                        {sessionHash, Stored(TokenKind::Session), _clock()});
    if (!expires) return std::nullopt;
    std::string token = platform::NewSecret();
    Store(token, TokenKind::Room, sessionHash, std::stoll(*expires));
    return token;
}

std::optional<std::string> Tokens::RoomPlayerOf(std::string_view token) {
    return _database.Text(
        "SELECT session.subject FROM tokens AS room "
        "JOIN tokens AS session ON session.hash = room.subject AND session.kind = ?2 "
        "JOIN accounts ON accounts.id = session.subject "
        "WHERE room.hash = ?1 AND room.kind = ?3 AND room.expires > ?4 AND session.expires > ?4 "
        "AND coalesce(accounts.username, '') <> ''",
        {platform::Fingerprint(token), Stored(TokenKind::Session), Stored(TokenKind::Room), _clock()});
}

std::optional<std::string> Tokens::SubjectOf(TokenKind kind, std::string_view token) {
    return _database.Text("SELECT subject FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                          {platform::Fingerprint(token), Stored(kind), _clock()});
}

std::optional<std::string> Tokens::Consume(TokenKind kind, std::string_view token) {
    return _database.Text("DELETE FROM tokens WHERE hash = ? AND kind = ? AND expires > ? RETURNING subject",
                          {platform::Fingerprint(token), Stored(kind), _clock()});
}

bool Tokens::Revoke(TokenKind kind, std::string_view token) {
    const std::string hash = platform::Fingerprint(token);
    // Ending a token takes no room, so that a player logs out even on a full disk.
    if (kind == TokenKind::Session) {
        _database.RunWhateverTheDisk("DELETE FROM tokens WHERE subject = ? AND kind = ?",
                                     {hash, Stored(TokenKind::Room)});
    }
    return _database.RunWhateverTheDisk("DELETE FROM tokens WHERE hash = ? AND kind = ?", {hash, Stored(kind)}) > 0;
}

void Tokens::RevokeAll(std::string_view subject) {
    _database.Run(
        "DELETE FROM tokens WHERE kind = ?2 AND subject IN (SELECT hash FROM tokens WHERE subject = ?1 AND kind = ?3)",
        {subject, Stored(TokenKind::Room), Stored(TokenKind::Session)});
    _database.Run("DELETE FROM tokens WHERE subject = ?", {subject});
}

void Tokens::Store(const std::string& token, TokenKind kind, std::string_view subject, std::int64_t expires) {
    _database.Run("INSERT INTO tokens VALUES(?, ?, ?, ?)",
                  {platform::Fingerprint(token), Stored(kind), subject, expires});
    // A session that makes way for newer ones takes its room tokens along, which would otherwise stay for a year.
    if (kind == TokenKind::Session) {
        _database.Run(
            "DELETE FROM tokens WHERE kind = ?1 AND subject IN "
            "(SELECT hash FROM tokens WHERE subject = ?2 AND kind = ?3 ORDER BY rowid DESC LIMIT -1 OFFSET ?4)",
            {Stored(TokenKind::Room), subject, Stored(kind), KeptPerSubject});
    }
    _database.Run(
        "DELETE FROM tokens WHERE expires <= ? OR rowid IN "
        "(SELECT rowid FROM tokens WHERE subject = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {_clock(), subject, Stored(kind), KeptPerSubject});
}

}  // namespace server
