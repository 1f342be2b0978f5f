#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/result.h"

namespace platform {

struct LoginResult {
    std::string playerId;
    std::map<std::string, std::string> userData;
    /// Values that the server holds but would not send, being too large for the answer, with their sizes.
    std::map<std::string, std::int64_t> oversizedData;
};

struct Registration {
    std::string username;
    std::string email;
    std::string password;
};

struct AccountInfo {
    /// Empty for an account that only a device can reach.
    std::string username;
};

/// The game's backend: accounts, each account's key-value data, and server functions. Requests reach the server in
/// the order they were made.
class BackendClient {
public:
    virtual ~BackendClient() = default;

    /// The id of the current login; empty when nobody is logged in.
    virtual const std::string& PlayerId() const = 0;

    /// Fails with `AccountNotFound` when this device has no account and none is to be created.
    virtual void LoginWithDevice(bool createAccount, Reply<LoginResult> reply) = 0;
    virtual void LoginWithEmail(const std::string& email, const std::string& password, Reply<LoginResult> reply) = 0;
    /// Creates an account and logs in to it.
    virtual void Register(const Registration& registration, Reply<LoginResult> reply) = 0;
    /// Forgets the login here and ends its session at the server, after the requests already made with it. The device
    /// stays linked to its account.
    virtual void ForgetCredentials() = 0;

    /// Makes the logged-in account a registered one.
    virtual void AddCredentials(const Registration& registration, Reply<> reply) = 0;
    /// Links this device to the logged-in account, taking it from any other.
    virtual void LinkDevice(Reply<> reply) = 0;
    virtual void GetAccountInfo(Reply<AccountInfo> reply) = 0;
    virtual void RequestRecovery(const std::string& email, const std::string& titleId, Reply<> reply) = 0;

    virtual void WriteUserData(const std::string& key, std::string value, Reply<> reply) = 0;
    /// The argument and the result are JSON texts; the result is empty when the function returned nothing.
    virtual void RunFunction(const std::string& name, const std::string& argument, Reply<std::string> reply) = 0;
    virtual void GetRoomToken(const std::string& applicationId, Reply<std::string> reply) = 0;
};

}  // namespace platform
