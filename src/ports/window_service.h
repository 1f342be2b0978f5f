#pragma once

#include "engine/core/published.h"

namespace game {

/// The windows that open one at a time, such as a shop or the map, and the characters' interactions that open them,
/// for services that change the scene or the floor under them. The views on layers of their own, such as a launch's
/// offer, are `IViewLayers` and outlast it.
class IWindowService : public engine::Published<IWindowService> {
public:
    virtual ~IWindowService() = default;
    /// Ends every character's interaction and hides every such window, so that none is open after.
    virtual void CloseAllWindows() = 0;
};

}  // namespace game
