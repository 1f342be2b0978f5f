#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/database.h"
#include "server/limits.h"
#include "server/password_guard.h"
#include "server/rate_limit.h"
#include "server/tokens.h"

namespace server {

struct Login {
    std::string playerId;
    std::string session;
    std::vector<std::pair<std::string, std::string>> userData;
    /// The keys of values too large to send, or larger than a save may carry back, with their sizes in bytes.
    std::vector<std::pair<std::string, std::int64_t>> oversizedData;
};

struct Registration {
    std::string username;
    std::string email;
    std::string password;
};

/// Player accounts: how one gets into them, and the data kept in them. What cannot be done is thrown as a `Refusal`.
class Accounts {
public:
    /// `outbox` is the file that takes the recovery messages.
    Accounts(Database& database, Tokens& tokens, const Clock& clock, std::filesystem::path outbox,
             const Limits& limits = {});

    /// `origin`, the caller's network address, is what the limits on guessing and on sign-ups are counted by.
    Login LoginWithDevice(std::string_view deviceId, bool create, const std::string& origin);
    /// `deviceId` may be empty; a device linked to the account is let in when strangers' guesses hold others back.
    Login LoginWithEmail(std::string_view email, std::string_view password, std::string_view deviceId,
                         const std::string& origin);
    Login Register(const Registration& registration, const std::string& origin);

    /// The player behind a session.
    std::string Authenticate(std::string_view session);

    void AddCredentials(std::string_view playerId, const Registration& registration, const std::string& origin);
    /// Takes the device from any other account, unless this one is linked to `MaxDevices` already.
    void LinkDevice(std::string_view playerId, std::string_view deviceId);
    /// Links the device to the session's account, checking the session in the transaction that links it, so that a
    /// link under way when a recovery ends the session links nothing.
    void LinkDeviceOfSession(std::string_view session, std::string_view deviceId);

    /// A player has a handful; the cap keeps one account from growing the server's storage without end. An account
    /// that holds more, from before there was a cap, keeps them.
    static constexpr int MaxDevices = limit::DevicesPerAccount.standalone;
    /// Empty for an account that only a device can reach.
    std::string UsernameOf(std::string_view playerId);
    void WriteUserData(std::string_view playerId, std::string_view key, std::string_view value);

    /// Tied to the session that asks for it: see `Tokens::IssueRoom`.
    std::string IssueRoomToken(std::string_view playerId, std::string_view session);

    /// Looks the same to the caller whether or not the address has an account, also when it is refused for asking
    /// too often from its origin.
    void RequestRecovery(std::string_view email, std::string_view titleId, const std::string& origin);
    /// Sets the password and shuts out every session and device. Returns the player id.
    std::string FinishRecovery(std::string_view token, std::string_view newPassword);

    /// Takes a player id or an e-mail address. False when there is no such account.
    bool Delete(std::string_view idOrEmail);

    /// Passwords that wait for a place to be hashed.
    std::size_t HashesWaiting() { return _guard.HashesWaiting(); }
    /// See `PasswordSeam`.
    void HoldAt(PasswordSeam seam) { _guard.HoldAt(std::move(seam)); }

private:
    /// Refuses a new account when the origin has made too many of late.
    void CheckSignUp(const std::string& origin);
    std::string CreateAccount();
    void StoreDevice(std::string_view playerId, std::string_view deviceId);
    /// Call in a transaction.
    void LinkInTransaction(std::string_view playerId, std::string_view deviceId);
    /// Empty for an account that only a device can reach.
    std::string PasswordHashOf(std::string_view playerId);
    void CheckUnregistered(std::string_view playerId);
    void CheckEmailFree(std::string_view email);
    void StoreCredentials(std::string_view playerId, const Registration& registration, std::string_view hash);
    Login OpenSession(std::string playerId);

    Database& _database;
    Tokens& _tokens;
    std::filesystem::path _outbox;
    /// Every route that checks or sets a password asks it.
    PasswordGuard _guard;
    RateLimit _signUps;
    /// A value larger than this could never be written back, for no save's body may be larger.
    std::int64_t _saveBodyBytes;
};

}  // namespace server
