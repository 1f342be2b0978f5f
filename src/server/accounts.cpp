#include "server/accounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <thread>

#include "engine/core/text.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "server/client_address.h"
#include "server/passwords.h"
#include "server/refusal.h"
#include "server/storage_quota.h"

namespace server {
namespace {

constexpr Throttle::Limits LoginsPerEmail{.freeFailures = 5, .firstWait = 4, .maxWait = 300};
constexpr Throttle::Limits LoginsPerAccount{.freeFailures = 20, .firstWait = 4, .maxWait = 900};
constexpr Throttle::Limits PasswordsPerNetwork{.freeFailures = 30, .firstWait = 4, .maxWait = 300};
constexpr Throttle::Limits RecoveriesPerEmail{.freeFailures = 3, .firstWait = 4, .maxWait = 1024};
constexpr Throttle::Limits RecoveriesPerOrigin{.freeFailures = 10, .firstWait = 4, .maxWait = 1024};
constexpr std::int64_t Minute = 60;
constexpr std::size_t MaxKeyBytes = 64;
/// Hashes at once on at most half the processors, and no more than four, which a quarter of the standalone server's
/// workers hold; as many again may wait for their turn.
const std::size_t HashingAtOnce = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
constexpr std::size_t HashesWaiting = 8;
constexpr std::size_t OwnersHashingAtOnce = 2;
constexpr std::size_t OwnersHashesWaiting = 4;
/// More than an owner logs in, however many devices they play on.
constexpr int OwnersLoginsPerMinute = 30;

/// The key under which one origin's attempts at one address are counted.
std::string PairKey(const std::string& origin, std::string_view email) {
    return origin + '\t' + platform::Fingerprint(engine::Lowered(email));
}

/// The key under which every origin's attempts at one address are counted together.
std::string AccountKey(std::string_view email) {
    return platform::Fingerprint(engine::Lowered(email));
}

/// Thrown when too many hashes are under way or waiting; it is nobody's failure.
class ServerBusy : public Refusal {
public:
    ServerBusy() : Refusal(ErrorCode::RateLimited, "The server is busy. Please try again in a moment.") {}
};

/// Runs `hashing` within the share, or throws `ServerBusy` at once when the share is full.
template <class Hashing>
auto Within(WorkerShare& share, Hashing hashing) {
    if (!share.Enter()) throw ServerBusy();
    const std::shared_ptr<void> leave(nullptr, [&share](void*) { share.Leave(); });
    return hashing();
}

Refusal TooManyFailures(std::int64_t wait) {
    return Refusal(ErrorCode::RateLimited,
                   fmt::format("Too many failed attempts. Please try again in {}.", WaitText(wait)));
}

/// One attempt that hashes a password, let through by one or more throttles. Unless it is settled, it counts for
/// nothing when it ends: a server's own fault, or a wait that another throttle imposed, is not the caller's failure.
class Attempt {
public:
    Attempt() = default;
    Attempt(const Attempt&) = delete;
    ~Attempt() { Settle(nullptr, false); }

    /// Seconds to wait, or 0 when this throttle lets the attempt through as well.
    std::int64_t Admit(Throttle& throttle, std::string key) {
        const std::int64_t wait = throttle.Admit(key);
        if (wait == 0) _admitted.emplace_back(&throttle, std::move(key));
        return wait;
    }

    void Failed() { Settle(nullptr, true); }
    /// Only `forgiving` forgets the earlier failures.
    void Succeeded(const Throttle* forgiving) { Settle(forgiving, false); }

private:
    void Settle(const Throttle* forgiving, bool failed) {
        for (auto& [throttle, key] : _admitted) {
            if (failed) {
                throttle->Failed(key);
            } else if (throttle == forgiving) {
                throttle->Succeeded(key);
            } else {
                throttle->Cancelled(key);
            }
        }
        _admitted.clear();
    }

    std::vector<std::pair<Throttle*, std::string>> _admitted;
};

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
      _loginsByAccount(LoginsPerAccount, clock),
      _passwordsByNetwork(PasswordsPerNetwork, clock),
      _recoveriesByEmail(RecoveriesPerEmail, clock),
      _recoveriesByOrigin(RecoveriesPerOrigin, clock),
      _signUps(limits.signUpsPerMinute, Minute, clock),
      _ownersLogins(OwnersLoginsPerMinute, Minute, clock),
      _strangersHashing(HashingAtOnce, HashesWaiting),
      _ownersHashing(OwnersHashingAtOnce, OwnersHashesWaiting) {}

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
    const std::string passwordHash = PasswordHashOf(*playerId);
    transaction.Commit();
    _knownOrigins.Add(login.playerId, origin, passwordHash);
    return login;
}

Login Accounts::LoginWithEmail(std::string_view email, std::string_view password, std::string_view deviceId,
                               const std::string& origin) {
    Attempt attempt;
    std::int64_t wait = attempt.Admit(_passwordsByNetwork, SubscriberNetwork(origin));
    if (wait == 0) wait = attempt.Admit(_loginsByEmail, PairKey(origin, email));
    if (wait > 0) throw TooManyFailures(wait);
    const auto found = _database.Rows("SELECT id, password_hash FROM accounts WHERE email = ?", {email});
    const std::string playerId = found.empty() ? std::string() : found[0][0];
    const std::string passwordHash = found.empty() ? std::string() : found[0][1];
    // The owner's own network or device gets in at once, however many strangers have guessed at the account.
    const bool known = IsKnown(playerId, passwordHash, origin, deviceId);
    if (!known) {
        if (wait = attempt.Admit(_loginsByAccount, AccountKey(email)); wait > 0) {
            throw Refusal(ErrorCode::RateLimited,
                          fmt::format("This account has had too many failed attempts. Please try again in {}, or from "
                                      "a device that has logged in to it before.",
                                      WaitText(wait)));
        }
    }
    // An account that logs in more often than an owner would hashes among strangers, so that one who logs in to an
    // account of their own without end cannot fill the owners' share.
    WorkerShare& share = known && _ownersLogins.Take(playerId) == 0 ? _ownersHashing : _strangersHashing;
    const bool matches = Within(share, [&] { return PasswordMatches(passwordHash, password); });
    if (!matches) {
        attempt.Failed();
        throw Refusal(ErrorCode::InvalidEmailOrPassword, "Invalid email address or password.");
    }
    // The other counts stay: logging into an account of one's own must not pay for guesses at others, nor end the
    // wait that strangers' guesses at this one have earned.
    attempt.Succeeded(&_loginsByEmail);
    Login login = OpenSession(playerId);
    _knownOrigins.Add(playerId, origin, passwordHash);
    return login;
}

Login Accounts::Register(const Registration& registration, const std::string& origin) {
    Check(registration);
    CheckSignUp(origin);
    Attempt attempt;
    if (const std::int64_t wait = attempt.Admit(_passwordsByNetwork, SubscriberNetwork(origin)); wait > 0) {
        throw TooManyFailures(wait);
    }
    try {
        CheckEmailFree(registration.email);
        const std::string hash = Within(_strangersHashing, [&] { return HashPassword(registration.password); });
        Database::Transaction transaction(_database);
        const std::string playerId = CreateAccount();
        StoreCredentials(playerId, registration, hash);
        Login login = OpenSession(playerId);
        transaction.Commit();
        attempt.Succeeded(nullptr);
        _knownOrigins.Add(playerId, origin, hash);
        return login;
    } catch (const ServerBusy&) {
        throw;
    } catch (const Refusal&) {
        attempt.Failed();
        throw;
    }
}

std::string Accounts::Authenticate(std::string_view session) {
    const auto playerId = _tokens.SubjectOf(TokenKind::Session, session);
    if (!playerId) throw Refusal(ErrorCode::NotAuthenticated, "You are not logged in.");
    if (!_database.Text("SELECT 1 FROM accounts WHERE id = ?", {*playerId})) {
        throw Refusal(ErrorCode::AccountNotFound, "This account no longer exists.");
    }
    return *playerId;
}

void Accounts::AddCredentials(std::string_view playerId, const Registration& registration, const std::string& origin) {
    Check(registration);
    Attempt attempt;
    if (const std::int64_t wait = attempt.Admit(_passwordsByNetwork, SubscriberNetwork(origin)); wait > 0) {
        throw TooManyFailures(wait);
    }
    try {
        // Checked before the slow hash as well as after it, so that a refusal costs the server little.
        CheckUnregistered(playerId);
        CheckEmailFree(registration.email);
        const std::string hash = Within(_strangersHashing, [&] { return HashPassword(registration.password); });
        Database::Transaction transaction(_database);
        CheckUnregistered(playerId);
        StoreCredentials(playerId, registration, hash);
        transaction.Commit();
        attempt.Succeeded(nullptr);
        _knownOrigins.Add(playerId, origin, hash);
    } catch (const ServerBusy&) {
        throw;
    } catch (const Refusal&) {
        attempt.Failed();
        throw;
    }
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
    // Counted by the same rule as a login: the network, an IPv6 one by its /56, and then the origin and address. A
    // request that the pair holds back costs the network nothing.
    Attempt attempt;
    std::int64_t wait = attempt.Admit(_recoveriesByOrigin, SubscriberNetwork(origin));
    if (wait == 0) wait = attempt.Admit(_recoveriesByEmail, PairKey(origin, email));
    if (wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many recovery requests. Please try again in {}.", WaitText(wait)));
    }
    attempt.Failed();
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

bool Accounts::IsKnown(std::string_view playerId, std::string_view passwordHash, const std::string& origin,
                       std::string_view deviceId) {
    if (playerId.empty()) return false;
    if (_knownOrigins.Contains(playerId, origin, passwordHash)) return true;
    // Whoever holds a device linked to the account can log in with it anyway.
    return !deviceId.empty() && _database.Text("SELECT 1 FROM devices WHERE hash = ? AND account = ?",
                                               {platform::Fingerprint(deviceId), playerId});
}

std::string Accounts::PasswordHashOf(std::string_view playerId) {
    return _database.Text("SELECT coalesce(password_hash, '') FROM accounts WHERE id = ?", {playerId}).value_or("");
}

void Accounts::CheckUnregistered(std::string_view playerId) {
    if (!UsernameOf(playerId).empty()) {
        throw Refusal(ErrorCode::AccountAlreadyRegistered, "This account is already registered.");
    }
}

void Accounts::CheckEmailFree(std::string_view email) {
    if (_database.Text("SELECT 1 FROM accounts WHERE email = ?", {email})) {
        throw Refusal(ErrorCode::EmailAddressNotAvailable, "Email", "This email address is already in use.");
    }
}

void Accounts::StoreCredentials(std::string_view playerId, const Registration& registration, std::string_view hash) {
    CheckEmailFree(registration.email);
    _database.Run("UPDATE accounts SET username = ?, email = ?, password_hash = ? WHERE id = ?",
                  {registration.username, registration.email, hash, playerId});
}

Login Accounts::OpenSession(std::string playerId) {
    Login login{playerId, _tokens.Issue(TokenKind::Session, playerId), {}};
    // A value that no answer can hold is not even read; the answer leaves out any other that it cannot hold.
    for (Database::Row& row : _database.Rows(
             "SELECT key, size > most, CASE WHEN size > most THEN size ELSE value END FROM (SELECT key, value, "
             "length(CAST(value AS BLOB)) AS size, CAST(? AS INTEGER) AS most FROM user_data WHERE account = ?)",
             {std::to_string(platform::routes::MaxBodyBytes), playerId})) {
        if (row[1] == "1") {
            login.oversizedData.emplace_back(std::move(row[0]), std::stoll(row[2]));
        } else {
            login.userData.emplace_back(std::move(row[0]), std::move(row[2]));
        }
    }
    return login;
}

}  // namespace server
