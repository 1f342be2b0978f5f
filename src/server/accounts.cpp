#include "server/accounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"
#include "platform/protocol/secrets.h"
#include "server/passwords.h"
#include "server/refusal.h"
#include "server/storage_quota.h"

namespace server {
namespace {

constexpr Throttle::Limits LoginsPerEmail{.freeFailures = 5, .firstWait = 4, .maxWait = 300};
constexpr Throttle::Limits LoginsPerOrigin{.freeFailures = 30, .firstWait = 4, .maxWait = 300};
constexpr Throttle::Limits RecoveriesPerEmail{.freeFailures = 3, .firstWait = 4, .maxWait = 1024};
constexpr Throttle::Limits RecoveriesPerOrigin{.freeFailures = 10, .firstWait = 4, .maxWait = 1024};
constexpr std::int64_t Minute = 60;
constexpr std::size_t MaxKeyBytes = 64;

/// The key under which one origin's attempts at one address are counted.
std::string PairKey(const std::string& origin, std::string_view email) {
    return origin + '\t' + platform::Fingerprint(engine::Lowered(email));
}

/// How long an attempt must wait, counted per origin and per origin and address. An attempt that the pair holds back
/// costs the origin nothing.
std::int64_t Admit(Throttle& byOrigin, Throttle& byPair, const std::string& origin, const std::string& pair) {
    std::int64_t wait = byOrigin.Admit(origin);
    if (wait == 0) {
        wait = byPair.Admit(pair);
        if (wait > 0) byOrigin.Cancelled(origin);
    }
    return wait;
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

void CheckDeviceId(std::string_view deviceId) {
    if (deviceId.size() < 32 || deviceId.size() > 128) {
        throw Refusal(ErrorCode::InvalidParams, "DeviceId", "The device id must be 32 to 128 characters long.");
    }
}

void CheckPassword(std::string_view password) {
    if (engine::Utf16Length(password) < 6 || engine::Utf16Length(password) > 100) {
        throw Refusal(ErrorCode::InvalidParams, "Password", "The password must be 6 to 100 characters long.");
    }
}

void Check(const Registration& registration) {
    const std::string& email = registration.email;
    const std::size_t at = email.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == email.size() || engine::Utf16Length(email) > 254 ||
        HasControlCharacter(email)) {
        throw Refusal(ErrorCode::InvalidParams, "Email", "This is not an email address.");
    }
    CheckPassword(registration.password);
    const std::string& name = registration.username;
    if (name.size() < 3 || name.size() > 20 ||
        !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; })) {
        throw Refusal(ErrorCode::InvalidParams, "Username", "The user name must be 3 to 20 letters or digits.");
    }
}

}  // namespace

Accounts::Accounts(Database& database, Tokens& tokens, const Clock& clock, std::filesystem::path outbox,
                   const Limits& limits)
    : _database(database),
      _tokens(tokens),
      _outbox(std::move(outbox)),
      _loginsByEmail(LoginsPerEmail, clock),
      _loginsByOrigin(LoginsPerOrigin, clock),
      _recoveriesByEmail(RecoveriesPerEmail, clock),
      _recoveriesByOrigin(RecoveriesPerOrigin, clock),
      _signUps(limits.signUpsPerMinute, Minute, clock) {}

Login Accounts::LoginWithDevice(std::string_view deviceId, bool create, const std::string& origin) {
    CheckDeviceId(deviceId);
    Database::Transaction transaction(_database);
    auto playerId = _database.Text("SELECT account FROM devices WHERE hash = ?", {platform::Fingerprint(deviceId)});
    if (!playerId) {
        if (!create) throw Refusal(ErrorCode::AccountNotFound, "No account is linked to this device.");
        CheckSignUp(origin);
        playerId = CreateAccount();
        StoreDevice(*playerId, deviceId);
    }
    Login login = OpenSession(*playerId);
    transaction.Commit();
    return login;
}

Login Accounts::LoginWithEmail(std::string_view email, std::string_view password, const std::string& origin) {
    const std::string pairKey = PairKey(origin, email);
    if (const std::int64_t wait = Admit(_loginsByOrigin, _loginsByEmail, origin, pairKey); wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many failed attempts. Please try again in {}.", WaitText(wait)));
    }
    bool matches = false;
    std::string playerId;
    try {
        const auto found = _database.Rows("SELECT id, password_hash FROM accounts WHERE email = ?", {email});
        matches = PasswordMatches(found.empty() ? std::string() : found[0][1], password);
        if (matches) playerId = found[0][0];
    } catch (...) {
        // The server's own fault is not the caller's failure.
        _loginsByOrigin.Cancelled(origin);
        _loginsByEmail.Cancelled(pairKey);
        throw;
    }
    if (!matches) {
        _loginsByOrigin.Failed(origin);
        _loginsByEmail.Failed(pairKey);
        throw Refusal(ErrorCode::InvalidEmailOrPassword, "Invalid email address or password.");
    }
    // The origin's failures stay: logging into an account of one's own must not pay for guesses at others.
    _loginsByOrigin.Cancelled(origin);
    _loginsByEmail.Succeeded(pairKey);
    return OpenSession(playerId);
}

Login Accounts::Register(const Registration& registration, const std::string& origin) {
    Check(registration);
    CheckSignUp(origin);
    const std::string hash = HashPassword(registration.password);
    Database::Transaction transaction(_database);
    const std::string playerId = CreateAccount();
    StoreCredentials(playerId, registration, hash);
    Login login = OpenSession(playerId);
    transaction.Commit();
    return login;
}

std::string Accounts::Authenticate(std::string_view session) {
    const auto playerId = _tokens.SubjectOf(TokenKind::Session, session);
    if (!playerId) throw Refusal(ErrorCode::NotAuthenticated, "You are not logged in.");
    if (!_database.Text("SELECT 1 FROM accounts WHERE id = ?", {*playerId})) {
        throw Refusal(ErrorCode::AccountNotFound, "This account no longer exists.");
    }
    return *playerId;
}

void Accounts::AddCredentials(std::string_view playerId, const Registration& registration) {
    Check(registration);
    const std::string hash = HashPassword(registration.password);
    Database::Transaction transaction(_database);
    if (!UsernameOf(playerId).empty()) {
        throw Refusal(ErrorCode::AccountAlreadyRegistered, "This account is already registered.");
    }
    StoreCredentials(playerId, registration, hash);
    transaction.Commit();
}

void Accounts::LinkDevice(std::string_view playerId, std::string_view deviceId) {
    CheckDeviceId(deviceId);
    Database::Transaction transaction(_database);
    const std::string hash = platform::Fingerprint(deviceId);
    const bool linked =
        _database.Text("SELECT 1 FROM devices WHERE hash = ? AND account = ?", {hash, playerId}).has_value();
    if (!linked &&
        std::stoll(*_database.Text("SELECT count(*) FROM devices WHERE account = ?", {playerId})) >= MaxDevices) {
        throw Refusal(ErrorCode::TooManyDevices,
                      fmt::format("This account is already linked to {} devices, the most it can have.", MaxDevices));
    }
    StoreDevice(playerId, deviceId);
    transaction.Commit();
}

void Accounts::StoreDevice(std::string_view playerId, std::string_view deviceId) {
    _database.Run("INSERT OR REPLACE INTO devices VALUES(?, ?)", {platform::Fingerprint(deviceId), playerId});
}

std::string Accounts::UsernameOf(std::string_view playerId) {
    return _database.Text("SELECT username FROM accounts WHERE id = ?", {playerId}).value_or("");
}

void Accounts::WriteUserData(std::string_view playerId, std::string_view key, std::string_view value) {
    static constexpr StorageQuota::Table UserData{
        "SELECT count(*), coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM user_data "
        "WHERE account = ? AND key <> ?",
        "SELECT length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) FROM user_data WHERE account = ? AND key = ?",
        "INSERT OR REPLACE INTO user_data VALUES(?, ?, ?)"};
    StorageQuota::Write(_database, UserData, playerId, key, value, "This account holds too many keys.");
}

std::string Accounts::IssueRoomToken(std::string_view playerId, std::string_view session) {
    if (UsernameOf(playerId).empty()) {
        throw Refusal(ErrorCode::AccountNotRegistered, "Only registered accounts can meet other players.");
    }
    auto token = _tokens.IssueRoom(session);
    if (!token) throw Refusal(ErrorCode::NotAuthenticated, "You are not logged in.");
    return std::move(*token);
}

void Accounts::RequestRecovery(std::string_view email, std::string_view titleId, const std::string& origin) {
    if (titleId.size() > MaxKeyBytes || HasControlCharacter(titleId)) {
        throw Refusal(ErrorCode::InvalidParams, "TitleId", "This is not a title id.");
    }
    // Addresses without an account count as well, so that a refusal tells nothing of which ones have one.
    const std::string pairKey = PairKey(origin, email);
    if (const std::int64_t wait = Admit(_recoveriesByOrigin, _recoveriesByEmail, origin, pairKey); wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many recovery requests. Please try again in {}.", WaitText(wait)));
    }
    _recoveriesByOrigin.Failed(origin);
    _recoveriesByEmail.Failed(pairKey);
    const auto found = _database.Rows("SELECT id, email FROM accounts WHERE email = ?", {email});
    if (found.empty()) return;
    const std::string token = _tokens.Issue(TokenKind::Recovery, found[0][0]);
    if (!platform::AppendToPrivateFile(_outbox, fmt::format("{}\t{}\t{}\n", found[0][1], titleId, token))) {
        throw std::runtime_error("Cannot write to " + _outbox.string());
    }
}

std::string Accounts::FinishRecovery(std::string_view token, std::string_view newPassword) {
    CheckPassword(newPassword);
    const std::string hash = HashPassword(newPassword);
    Database::Transaction transaction(_database);
    const auto playerId = _tokens.Consume(TokenKind::Recovery, token);
    if (!playerId || _database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {hash, *playerId}) == 0) {
        throw Refusal(ErrorCode::InvalidAuthCode, "The recovery token is unknown, used or expired.");
    }
    _tokens.RevokeAll(*playerId);
    _database.Run("DELETE FROM devices WHERE account = ?", {*playerId});
    transaction.Commit();
    return *playerId;
}

bool Accounts::Delete(std::string_view idOrEmail) {
    return _database.Run("DELETE FROM accounts WHERE id = ?1 OR email = ?1", {idOrEmail}) > 0;
}

void Accounts::CheckSignUp(const std::string& origin) {
    _database.RequireRoomToGrow();
    if (const std::int64_t wait = _signUps.Take(origin); wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many new accounts from your network. Please try again in {}.", WaitText(wait)));
    }
}

std::string Accounts::CreateAccount() {
    std::string playerId = platform::RandomHex(16);
    for (char& digit : playerId) digit = static_cast<char>(std::toupper(digit));
    _database.Run("INSERT INTO accounts(id) VALUES(?)", {playerId});
    return playerId;
}

void Accounts::StoreCredentials(std::string_view playerId, const Registration& registration, std::string_view hash) {
    if (_database.Text("SELECT 1 FROM accounts WHERE email = ?", {registration.email})) {
        throw Refusal(ErrorCode::EmailAddressNotAvailable, "Email", "This email address is already in use.");
    }
    _database.Run("UPDATE accounts SET username = ?, email = ?, password_hash = ? WHERE id = ?",
                  {registration.username, registration.email, hash, playerId});
}

Login Accounts::OpenSession(std::string playerId) {
    Login login{playerId, _tokens.Issue(TokenKind::Session, playerId), {}};
    for (Database::Row& row : _database.Rows("SELECT key, value FROM user_data WHERE account = ?", {playerId})) {
        login.userData.emplace_back(std::move(row[0]), std::move(row[1]));
    }
    return login;
}

}  // namespace server
