#pragma once

#include "engine/core/published.h"

namespace game {

/// The windows as a whole, for services that must not open anything over them or that change the scene under them.
class IWindowService : public engine::Published<IWindowService> {
public:
    virtual ~IWindowService() = default;
    /// Whether a view is open on any layer.
    virtual bool IsAnyShown() const = 0;
    /// Ends every character's interaction and hides every window.
    virtual void CloseAllWindows() = 0;
};

}  // namespace game
