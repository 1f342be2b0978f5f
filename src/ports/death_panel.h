#pragma once

#include "engine/core/maths.h"
#include "engine/core/published.h"

namespace game {

/// The panel over a fallen hero, with the button that brings them back.
class IDeathPanel : public engine::Published<IDeathPanel> {
public:
    virtual ~IDeathPanel() = default;
    virtual void ShowAtPosition(engine::Vec2 worldPosition) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() = 0;
};

}  // namespace game
