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
        // The game never renews these, and an idle game is left running for weeks.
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
    const std::int64_t now = _clock();
    _database.Run("INSERT INTO tokens VALUES(?, ?, ?, ?)",
                  {platform::Fingerprint(token), Stored(kind), subject, now + LifetimeOf(kind)});
    _database.Run(
        "DELETE FROM tokens WHERE expires <= ? OR rowid IN "
        "(SELECT rowid FROM tokens WHERE subject = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {now, subject, Stored(kind), KeptPerSubject});
    return token;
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
    return _database.Run("DELETE FROM tokens WHERE hash = ? AND kind = ?",
                         {platform::Fingerprint(token), Stored(kind)}) > 0;
}

void Tokens::RevokeAll(std::string_view subject) {
    _database.Run("DELETE FROM tokens WHERE subject = ?", {subject});
}

}  // namespace server
