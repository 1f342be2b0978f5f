#pragma once

#include "engine/core/published.h"

namespace game {

/// The menu with the settings and the offline rates.
class IMenuWindow : public engine::Published<IMenuWindow> {
public:
    virtual ~IMenuWindow() = default;
    /// Tells it that a save has been loaded, whose settings and flags it shows from now on.
    virtual void UpdateUI() = 0;
    /// Grants the reward for registering, once.
    virtual void RegistrationGems() = 0;
};

}  // namespace game
