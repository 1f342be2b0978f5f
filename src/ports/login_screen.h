#pragma once

#include <string>

#include "engine/core/published.h"

namespace game {

/// The login screen, which exists only until the first gameplay scene.
class ILoginScreen : public engine::Published<ILoginScreen> {
public:
    virtual ~ILoginScreen() = default;

    /// The save was written by a newer version.
    virtual void VersionError() = 0;
    /// The save cannot be loaded for another cause, which `why` puts into words.
    virtual void CannotLoad(const std::string& why) = 0;
    /// The account's save could not be had: offers to try again.
    virtual void PlayFabError() = 0;
    /// No copy of the save can be loaded: offers a new game in their place, and says why.
    virtual void OfferNewGame() = 0;
    /// The network clock has tried to sync, with or without success.
    virtual void NtpReady() = 0;
};

}  // namespace game
