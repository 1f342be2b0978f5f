#pragma once

#include "engine/core/published.h"

namespace game {

/// The sign-in with the device's games profile, which opens the online file store.
class IGamesAccount : public engine::Published<IGamesAccount> {
public:
    virtual ~IGamesAccount() = default;

    virtual bool HasGamesToken() const = 0;
};

}  // namespace game
