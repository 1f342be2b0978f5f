#pragma once

#include "engine/core/published.h"

namespace game {

/// The countdown of an event level, and its victory view.
class IEventLevelScreen : public engine::Published<IEventLevelScreen> {
public:
    virtual ~IEventLevelScreen() = default;

    virtual void SetTimer(float seconds) = 0;
    virtual void EndLevel() = 0;
};

}  // namespace game
