#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/result.h"

namespace platform {

struct IdentityInfo {
    /// The games profile linked to the player, if any.
    std::optional<std::string> gamesUserId;
};

/// The online sign-in service: turns a games auth code into the player who owns the `CloudFiles`.
class IdentityClient {
public:
    /// Raised in a later frame than `SignOut`.
    engine::Event<> OnSignedOut;

    virtual ~IdentityClient() = default;

    /// Reads the stored sign-in token. Each environment keeps its own; empty keeps the current environment.
    virtual void Initialize(const std::string& environment = {}) = 0;

    virtual bool HasStoredToken() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty when not signed in.
    virtual const std::string& PlayerId() const = 0;

    /// Restores the player of the stored token, or creates one. A token that the service rejects is forgotten.
    virtual void SignInAnonymously(Reply<> reply) = 0;
    virtual void SignInWithCode(const std::string& authCode, Reply<> reply) = 0;
    /// Fails with `AccountAlreadyLinked` when the code's profile belongs to another player.
    virtual void LinkCode(const std::string& authCode, Reply<> reply) = 0;
    virtual void GetPlayerInfo(Reply<IdentityInfo> reply) = 0;
    /// Also forgets the stored token.
    virtual void SignOut() = 0;
    virtual void DeleteAccount(Reply<> reply) = 0;
};

}  // namespace platform
