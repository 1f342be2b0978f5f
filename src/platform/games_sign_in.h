#pragma once

#include <functional>
#include <string>

namespace platform {

enum class SignInStatus { Success, Cancelled, Failed };

/// The device's games profile. Answers come on the main thread in a later frame.
class GamesSignIn {
public:
    using StatusReply = std::function<void(SignInStatus)>;

    virtual ~GamesSignIn() = default;

    virtual void Activate() = 0;
    /// Succeeds only for a player who has agreed before.
    virtual void AuthenticateSilently(StatusReply reply) = 0;
    virtual void AuthenticateWithDialog(StatusReply reply) = 0;
    /// Empty until authenticated.
    virtual std::string UserId() const = 0;
    /// A fresh one-time code for `IdentityClient`; empty when none could be had.
    virtual void RequestAuthCode(std::function<void(const std::string& code)> reply) = 0;
};

}  // namespace platform
