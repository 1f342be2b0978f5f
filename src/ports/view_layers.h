#pragma once

#include "engine/core/published.h"

namespace game {

/// The views that open on layers of their own, one at a time on each, such as a launch's offer or the patch notes:
/// for services that must not open anything over them.
class IViewLayers : public engine::Published<IViewLayers> {
public:
    virtual ~IViewLayers() = default;
    /// Whether a view is open on any layer.
    virtual bool IsAnyShown() const = 0;
};

}  // namespace game
