#pragma once

#include "engine/core/published.h"

namespace game {

class IWindow;

/// The window of the tower's keeper.
class ITowerScreen : public engine::Published<ITowerScreen> {
public:
    virtual ~ITowerScreen() = default;
    virtual IWindow& Window() = 0;
};

}  // namespace game
