/*
 * Signs players in, links them to games profiles and stores their files, with `Tokens` holding the
 * codes and identity tokens. `IssueAuthCode` turns a profile's secret into a one-time code, which
 * `SignInWithCode` or `Link` spends to learn the games user behind it. Signing in ends in an
 * identity token, which `Authenticate` turns back into a player's id. Methods that take a
 * `playerId` check no token themselves, so the id must already have been authenticated.
 */
#include "server/identities.h"

#include <fmt/core.h>

#include "platform/protocol/games_profile.h"
#include "server/refusal.h"
#include "server/storage_quota.h"

namespace server {
namespace {

constexpr std::size_t MinSecretBytes = 32;
constexpr std::int64_t Minute = 60;

}  // namespace

// The two limits count apart, so asking for codes uses up none of an origin's allowance of new
// players.
Identities::Identities(Database& database, Tokens& tokens, const Clock& clock, const Limits& limits)
    : _database(database),
      _tokens(tokens),
      _newPlayers(limits.signUpsPerMinute, Minute, clock, static_cast<std::size_t>(limits.signUpOriginsRemembered)),
      _authCodes(limits.authCodesPerMinute, Minute, clock, static_cast<std::size_t>(limits.signUpOriginsRemembered)),
      _saveBodyBytes(limits.saveBodyBytes) {}

std::string Identities::IssueAuthCode(std::string_view profileSecret, const std::string& origin) {
    // Checked before `Take`, so that a secret that is too short does not count against the origin.
    if (profileSecret.size() < MinSecretBytes) throw Refusal(ErrorCode::InvalidParams, "Profile", "Not a profile.");
    if (const std::int64_t wait = _authCodes.Take(origin); wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many sign-in codes for your network. Please try again in {}.", WaitText(wait)));
    }
    return _tokens.Issue(TokenKind::GamesAuthCode, platform::GamesUserIdOf(profileSecret));
}

SignIn Identities::SignInAnonymously(std::string_view storedToken, const std::string& origin) {
    // A stored token comes back unchanged and uncounted; one that is not accepted throws and never
    // leads to a new player.
    if (!storedToken.empty()) return {Authenticate(storedToken), std::string(storedToken)};
    Database::Transaction transaction(_database);
    const std::string playerId = CreatePlayer(origin);
    SignIn signIn{playerId, _tokens.Issue(TokenKind::Identity, playerId)};
    transaction.Commit();
    return signIn;
}

SignIn Identities::SignInWithCode(std::string_view authCode, const std::string& origin) {
    Database::Transaction transaction(_database);
    const std::string gamesUser = ConsumeCode(authCode);
    auto playerId = _database.Text("SELECT id FROM identities WHERE games_user = ?", {gamesUser});
    if (!playerId) {
        // Only a games user without a player counts against the limit on new players, so returning
        // ones are not held up by it. A refusal here leaves before `Commit`.
        playerId = CreatePlayer(origin);
        _database.Run("UPDATE identities SET games_user = ? WHERE id = ?", {gamesUser, *playerId});
    }
    SignIn signIn{*playerId, _tokens.Issue(TokenKind::Identity, *playerId)};
    transaction.Commit();
    return signIn;
}

std::string Identities::Authenticate(std::string_view token) {
    const auto playerId = _tokens.SubjectOf(TokenKind::Identity, token);
    if (!playerId) throw Refusal(ErrorCode::NotAuthenticated, "You are not signed in.");
    return *playerId;
}

void Identities::Link(std::string_view playerId, std::string_view authCode) {
    Database::Transaction transaction(_database);
    const std::string gamesUser = ConsumeCode(authCode);
    // Linking the same profile again still matches the row and succeeds. A player linked to A who
    // brings a code for B matches nothing, and a profile that conflicts with another player's row
    // is skipped by OR IGNORE; both give 0.
    const int linked = _database.Run(
        "UPDATE OR IGNORE identities SET games_user = ?1 WHERE id = ?2 AND (games_user IS NULL OR games_user = ?1)",
        {gamesUser, playerId});
    // Committed before the refusal below, so that a code that failed to link stays spent.
    transaction.Commit();
    if (linked == 0) throw Refusal(ErrorCode::AccountAlreadyLinked, "This games profile is linked to another player.");
}

std::string Identities::GamesUserOf(std::string_view playerId) {
    return _database.Text("SELECT games_user FROM identities WHERE id = ?", {playerId}).value_or("");
}

void Identities::Delete(std::string_view playerId) {
    Database::Transaction transaction(_database);
    _database.Run("DELETE FROM identities WHERE id = ?", {playerId});
    // `Authenticate` asks the tokens alone and never looks for the player's row, so tokens left
    // behind would still sign in a deleted player.
    _tokens.RevokeAll(playerId);
    transaction.Commit();
}

std::string Identities::ReadFile(std::string_view playerId, std::string_view key) {
    auto content = _database.Text("SELECT content FROM files WHERE identity = ? AND key = ?", {playerId, key});
    if (!content) throw Refusal(ErrorCode::NotFound, "There is no such file.");
    return std::move(*content);
}

void Identities::WriteFile(std::string_view playerId, std::string_view key, std::string_view content) {
    // The sum leaves out the key being written, so an overwrite counts by its new size alone: with
    // files of 10 and 30 bytes, replacing the second starts from 10. The casts make `length` count
    // bytes instead of characters.
    static constexpr StorageQuota::Table Files{
        "SELECT count(*), coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(content AS BLOB))), 0) FROM files "
        "WHERE identity = ? AND key <> ?",
        "SELECT length(CAST(key AS BLOB)) + length(CAST(content AS BLOB)) FROM files WHERE identity = ? AND key = ?",
        "INSERT OR REPLACE INTO files VALUES(?, ?, ?)"};
    StorageQuota::Write(_database, Files, playerId, key, content, "This player holds too many files.");
}

std::string Identities::CreatePlayer(const std::string& origin) {
    // Comes before `Take`, so that a refusal for want of room costs the origin nothing.
    _database.RequireRoomToGrow();
    if (const std::int64_t wait = _newPlayers.Take(origin); wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many new players from your network. Please try again in {}.", WaitText(wait)));
    }
    std::string playerId = platform::RandomHex(24);
    _database.Run("INSERT INTO identities(id) VALUES(?)", {playerId});
    return playerId;
}

std::string Identities::ConsumeCode(std::string_view authCode) {
    const auto gamesUser = _tokens.Consume(TokenKind::GamesAuthCode, authCode);
    if (!gamesUser) throw Refusal(ErrorCode::InvalidAuthCode, "The sign-in code is unknown, used or expired.");
    return *gamesUser;
}

}  // namespace server
