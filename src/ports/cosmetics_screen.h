#pragma once

#include "engine/core/published.h"

namespace game {

/// The cosmetics pane.
class ICosmeticsScreen : public engine::Published<ICosmeticsScreen> {
public:
    virtual ~ICosmeticsScreen() = default;

    /// Refreshes the marks of what is worn; with `redraw`, rebuilds the slots first.
    virtual void UpdateVisuals(bool redraw) = 0;
};

}  // namespace game
