/*
 * Manages player accounts: sign-up, login by device or email, linked devices, stored user data and
 * password recovery. Each login path ends in OpenSession, which issues a session token and gathers
 * the player's data. Password work first passes the guard, except when a recovery is finished, and
 * slow hashing is done outside any transaction. What was read before the hashing is therefore
 * checked again inside the transaction that follows. Refusals are thrown, so a step that fails
 * never reaches its Commit.
 */
#include "server/accounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "engine/core/text.h"
#include "platform/protocol/password_rule.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "server/passwords.h"
#include "server/refusal.h"
#include "server/storage_quota.h"

namespace server {
namespace {

constexpr std::int64_t Minute = 60;
// Bounds the title id of a recovery request, which is copied into the outbox.
constexpr std::size_t MaxKeyBytes = 64;

// Used for an unknown address as well as for a wrong password, so the answer does not tell which
// of the two it was.
Refusal WrongPassword() {
    return Refusal(ErrorCode::InvalidEmailOrPassword, "Invalid email address or password.").AsFailure();
}

bool HasControlCharacter(std::string_view text) {
    // The parameter is unsigned because std::iscntrl is undefined for negative values, which a
    // plain char can have for bytes above 127. Tabs and line ends count as control characters, and
    // these separate the fields and lines of the outbox.
    return std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

void CheckDeviceId(std::string_view deviceId) {
    // Counted in bytes, both limits included: 32 and 128 pass, 31 and 129 are refused.
    if (deviceId.size() < 32 || deviceId.size() > 128) {
        throw Refusal(ErrorCode::InvalidParams, "DeviceId", "The device id must be 32 to 128 characters long.");
    }
}

void CheckPassword(std::string_view password) {
    if (!platform::password::HasAllowedLength(password)) {
        throw Refusal(ErrorCode::InvalidParams, "Password",
                      fmt::format("The password must be {} to {} characters long.", platform::password::LeastLength,
                                  platform::password::MostLength));
    }
}

void Check(const Registration& registration) {
    const std::string& email = registration.email;
    const std::size_t at = email.rfind('@');
    // Needs something on both sides of the last "@": "a@b" passes, while "@b", "a@" and "a@b@" are
    // refused. The length is counted in UTF-16 units, not in bytes.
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
      _guard(database, clock, limits),
      _signUps(limits.signUpsPerMinute, Minute, clock, static_cast<std::size_t>(limits.signUpOriginsRemembered)),
      _saveBodyBytes(limits.saveBodyBytes) {}

// The lookup, a new account, its device and its session share one transaction, so a refusal on the
// way leaves no account without a device. The devices table is searched by the id's fingerprint,
// never by the id itself.
Login Accounts::LoginWithDevice(std::string_view deviceId, bool create, const std::string& origin) {
    CheckDeviceId(deviceId);
    Database::Transaction transaction(_database);
    auto playerId = _database.Text("SELECT account FROM devices WHERE hash = ?", {platform::Fingerprint(deviceId)});
    if (!playerId) {
        // Comes before the sign-up check, so that a login that may not create an account uses up
        // none of its network's allowance.
        if (!create) throw Refusal(ErrorCode::AccountNotFound, "No account is linked to this device.");
        CheckSignUp(origin);
        playerId = CreateAccount();
        StoreDevice(*playerId, deviceId);
    }
    Login login = OpenSession(*playerId);
    _guard.RememberNetwork(*playerId, origin);
    transaction.Commit();
    return login;
}

Login Accounts::LoginWithEmail(std::string_view email, std::string_view password, std::string_view deviceId,
                               const std::string& origin) {
    const auto found = _database.Rows("SELECT id, coalesce(password_hash, '') FROM accounts WHERE email = ?", {email});
    // An unknown address continues with an empty id and an empty hash, and takes the same way
    // through the guard and the password check as a known one. An account without a password
    // yields an empty hash too, so the login rests on an empty hash matching no password.
    const std::string playerId = found.empty() ? std::string() : found[0][0];
    const std::string passwordHash = found.empty() ? std::string() : found[0][1];
    PasswordGuard::Pass pass = _guard.AdmitLogin(email, playerId, origin, deviceId);
    return pass.Run([&] {
        if (!pass.Hash([&] { return PasswordMatches(passwordHash, password); })) throw WrongPassword();
        _guard.Hold(PasswordStep::LoginHashed, origin);
        // Opened only now, so that no transaction is held during the slow password check.
        Database::Transaction transaction(_database);
        // A recovery that ended while the password was being checked has set another one, and the one checked opens
        // nothing.
        if (PasswordHashOf(playerId) != passwordHash) throw WrongPassword();
        Login login = OpenSession(playerId);
        _guard.RememberNetwork(playerId, origin);
        transaction.Commit();
        return login;
    });
}

// The cheap checks come first: the form of the input, then the network's allowance, then the
// guard. The account and its credentials are written in one transaction, so an address taken in
// the meantime leaves no empty account behind.
Login Accounts::Register(const Registration& registration, const std::string& origin) {
    Check(registration);
    CheckSignUp(origin);
    PasswordGuard::Pass pass = _guard.AdmitNewPassword(origin);
    return pass.Run([&] {
        // Spares the slow hash when the address is already taken. StoreCredentials checks again,
        // since another request may take it during the hashing.
        CheckEmailFree(registration.email);
        const std::string hash = pass.Hash([&] { return HashPassword(registration.password); });
        Database::Transaction transaction(_database);
        const std::string playerId = CreateAccount();
        StoreCredentials(playerId, registration, hash);
        Login login = OpenSession(playerId);
        _guard.RememberNetwork(playerId, origin);
        transaction.Commit();
        return login;
    });
}

std::string Accounts::Authenticate(std::string_view session) {
    const auto playerId = _tokens.SubjectOf(TokenKind::Session, session);
    if (!playerId) throw Refusal(ErrorCode::NotAuthenticated, "You are not logged in.");
    // A valid token is not enough. Delete removes the account's row without revoking tokens
    // itself, so the row is looked up on every call, and a player whose account is gone gets a
    // different error from one who is not logged in.
    if (!_database.Text("SELECT 1 FROM accounts WHERE id = ?", {*playerId})) {
        throw Refusal(ErrorCode::AccountNotFound, "This account no longer exists.");
    }
    return *playerId;
}

// Turns an existing account into a registered one and keeps its id and data. As no account is
// created, the limit on sign-ups is not applied, but the guard still admits the hashing.
void Accounts::AddCredentials(std::string_view playerId, const Registration& registration, const std::string& origin) {
    Check(registration);
    PasswordGuard::Pass pass = _guard.AdmitNewPassword(origin);
    pass.Run([&] {
        // Checked before the slow hash as well as after it, so that a refusal costs the server little.
        CheckUnregistered(playerId);
        CheckEmailFree(registration.email);
        const std::string hash = pass.Hash([&] { return HashPassword(registration.password); });
        Database::Transaction transaction(_database);
        // Two requests for the same account can both pass the first check while they hash. This
        // second one, inside the transaction, lets only the first to commit succeed.
        CheckUnregistered(playerId);
        StoreCredentials(playerId, registration, hash);
        _guard.RememberNetwork(std::string(playerId), origin);
        transaction.Commit();
    });
}

void Accounts::LinkDevice(std::string_view playerId, std::string_view deviceId) {
    CheckDeviceId(deviceId);
    Database::Transaction transaction(_database);
    LinkInTransaction(playerId, deviceId);
    transaction.Commit();
}

void Accounts::LinkDeviceOfSession(std::string_view session, std::string_view deviceId) {
    CheckDeviceId(deviceId);
    Database::Transaction transaction(_database);
    // Authenticating inside the transaction ties the session to the link. Otherwise a recovery
    // could revoke the session and clear the devices between the two, and the device would be
    // linked after all.
    LinkInTransaction(Authenticate(session), deviceId);
    transaction.Commit();
}

// The caller must have opened a transaction, so that the count and the insertion belong together.
// A device already linked to this account is not counted against the limit, so a full account can
// link it again.
void Accounts::LinkInTransaction(std::string_view playerId, std::string_view deviceId) {
    const std::string hash = platform::Fingerprint(deviceId);
    const bool linked =
        _database.Text("SELECT 1 FROM devices WHERE hash = ? AND account = ?", {hash, playerId}).has_value();
    if (!linked &&
        std::stoll(*_database.Text("SELECT count(*) FROM devices WHERE account = ?", {playerId})) >= MaxDevices) {
        throw Refusal(ErrorCode::TooManyDevices,
                      fmt::format("This account is already linked to {} devices, the most it can have.", MaxDevices));
    }
    StoreDevice(playerId, deviceId);
}

void Accounts::StoreDevice(std::string_view playerId, std::string_view deviceId) {
    // Replaces a conflicting row instead of failing, so linking the same device again does no
    // harm.
    _database.Run("INSERT OR REPLACE INTO devices VALUES(?, ?)", {platform::Fingerprint(deviceId), playerId});
}

// Empty for an account that does not exist; callers also take an empty name to mean that the
// account is not registered.
std::string Accounts::UsernameOf(std::string_view playerId) {
    return _database.Text("SELECT username FROM accounts WHERE id = ?", {playerId}).value_or("");
}

void Accounts::WriteUserData(std::string_view playerId, std::string_view key, std::string_view value) {
    // The first query measures everything but the key being written, the second that key's present
    // entry, so that a replaced value is not counted twice. If an account holds 300 bytes, 100 of
    // them under this key, they give 200 and 100. The casts to BLOB make length count bytes, as
    // for text it counts characters: "é" is one character but two bytes in UTF-8. The sum over no
    // rows is null, hence the coalesce.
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
    // Issued from the session and not from the player's id, so a session that the token store does
    // not accept yields no room token.
    auto token = _tokens.IssueRoom(session);
    if (!token) throw Refusal(ErrorCode::NotAuthenticated, "You are not logged in.");
    return std::move(*token);
}

void Accounts::RequestRecovery(std::string_view email, std::string_view titleId, const std::string& origin) {
    // The title id becomes a field of a line in the outbox, where a tab or a line end would split
    // it into false fields or entries.
    if (titleId.size() > MaxKeyBytes || HasControlCharacter(titleId)) {
        throw Refusal(ErrorCode::InvalidParams, "TitleId", "This is not a title id.");
    }
    // Addresses without an account count as well, so that a refusal tells nothing of which ones have one.
    _guard.AdmitRecovery(email, origin);
    // The outbox grows as any store does, and is refused alike below the reserve, for any address.
    _database.RequireRoomToGrow();
    const auto found = _database.Rows("SELECT id, email FROM accounts WHERE email = ?", {email});
    const std::string playerId = found.empty() ? std::string() : found[0][0];
    // Either way a token is issued, in a transaction, and the outbox opened, so that an address with an account costs
    // as long to answer as one without; the token is kept only for a mail that goes out.
    Database::Transaction transaction(_database);
    // The guard is asked about mailing only when there is an account to mail to.
    const bool mail = !playerId.empty() && _guard.MayMail(playerId);
    const std::string token = _tokens.Issue(TokenKind::Recovery, playerId);
    if (!mail) _tokens.Revoke(TokenKind::Recovery, token);
    // Takes the address as it is stored with the account, not as it was typed in the request.
    const std::string line = mail ? fmt::format("{}\t{}\t{}\n", found[0][1], titleId, token) : std::string();
    // Written before the commit, so that a failed write ends the request before its token is kept.
    if (!platform::AppendToPrivateFile(_outbox, line)) FailToWrite(errno, "Cannot write to " + _outbox.string());
    transaction.Commit();
}

// Exchanges a recovery token for a new password. The hash is made before the token is looked at,
// which keeps the slow work out of the transaction. Consuming the token and changing the password
// are committed together, so a refusal in between does not use the token up.
std::string Accounts::FinishRecovery(std::string_view token, std::string_view newPassword) {
    CheckPassword(newPassword);
    const std::string hash = HashPassword(newPassword);
    _guard.Hold(PasswordStep::RecoveryHashed, {});
    Database::Transaction transaction(_database);
    const auto playerId = _tokens.Consume(TokenKind::Recovery, token);
    // No updated row means that the account was deleted after the token had been issued; the
    // answer is the same as for an unknown token.
    if (!playerId || _database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {hash, *playerId}) == 0) {
        throw Refusal(ErrorCode::InvalidAuthCode, "The recovery token is unknown, used or expired.");
    }
    // Ends whatever access existed before: the account's tokens are revoked, its devices unlinked
    // and its remembered networks forgotten. A device has to be linked again before it can log in
    // to this account.
    _tokens.RevokeAll(*playerId);
    _database.Run("DELETE FROM devices WHERE account = ?", {*playerId});
    _guard.ForgetNetworks(*playerId);
    transaction.Commit();
    return *playerId;
}

bool Accounts::Delete(std::string_view idOrEmail) {
    // Both uses of ?1 refer to the one bound value, so callers can pass either an id or an
    // address. The result is false when nothing matched.
    return _database.Run("DELETE FROM accounts WHERE id = ?1 OR email = ?1", {idOrEmail}) > 0;
}

void Accounts::CheckSignUp(const std::string& origin) {
    // Asked before the limiter, so that a refusal for lack of room takes nothing from the
    // network's allowance.
    _database.RequireRoomToGrow();
    // Take both counts the attempt and answers how long to wait; a result above zero means
    // refused.
    if (const std::int64_t wait = _signUps.Take(origin); wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many new accounts from your network. Please try again in {}.", WaitText(wait)));
    }
}

// Inserts a row with nothing but an id. The caller adds a device or credentials in the same
// transaction, since otherwise nobody could log in to the account.
std::string Accounts::CreateAccount() {
    std::string playerId = platform::RandomHex(16);
    for (char& digit : playerId) digit = static_cast<char>(std::toupper(digit));
    _database.Run("INSERT INTO accounts(id) VALUES(?)", {playerId});
    return playerId;
}

std::string Accounts::PasswordHashOf(std::string_view playerId) {
    // An unknown account and one without a password both give an empty text, which is how
    // LoginWithEmail represents them as well.
    return _database.Text("SELECT coalesce(password_hash, '') FROM accounts WHERE id = ?", {playerId}).value_or("");
}

void Accounts::CheckUnregistered(std::string_view playerId) {
    if (!UsernameOf(playerId).empty()) {
        throw Refusal(ErrorCode::AccountAlreadyRegistered, "This account is already registered.").AsFailure();
    }
}

void Accounts::CheckEmailFree(std::string_view email) {
    if (_database.Text("SELECT 1 FROM accounts WHERE email = ?", {email})) {
        throw Refusal(ErrorCode::EmailAddressNotAvailable, "Email", "This email address is already in use.")
            .AsFailure();
    }
}

// Must run inside the caller's transaction, so that the address cannot be taken between the check
// and the update. An earlier check by the caller only saves the hashing.
void Accounts::StoreCredentials(std::string_view playerId, const Registration& registration, std::string_view hash) {
    CheckEmailFree(registration.email);
    _database.Run("UPDATE accounts SET username = ?, email = ?, password_hash = ? WHERE id = ?",
                  {registration.username, registration.email, hash, playerId});
}

// Belongs inside the caller's transaction, so that the session is kept only if the rest of the
// login is.
Login Accounts::OpenSession(std::string playerId) {
    Login login{playerId, _tokens.Issue(TokenKind::Session, playerId), {}};
    // A value that no answer can hold, or that no write could carry back, is not even read: the game would play it and
    // then have every save of it refused. The answer leaves out any other that it cannot hold.
    const std::int64_t most = std::min(static_cast<std::int64_t>(platform::routes::MaxBodyBytes), _saveBodyBytes);
    // With a limit of 1000, a value of 1000 bytes is returned as data, while one of 1500 bytes
    // yields only its key and the number 1500. The limit is passed as text, and SQLite ranks any
    // text above any integer, so without the cast to INTEGER no value would ever count as too
    // large.
    for (Database::Row& row : _database.Rows(
             "SELECT key, size > most, CASE WHEN size > most THEN size ELSE value END FROM (SELECT key, value, "
             "length(CAST(value AS BLOB)) AS size, CAST(? AS INTEGER) AS most FROM user_data WHERE account = ?)",
             {std::to_string(most), playerId})) {
        // SQLite gives 1 for a true comparison. The third column then holds the size instead of
        // the value.
        if (row[1] == "1") {
            login.oversizedData.emplace_back(std::move(row[0]), std::stoll(row[2]));
        } else {
            login.userData.emplace_back(std::move(row[0]), std::move(row[2]));
        }
    }
    return login;
}

}  // namespace server
