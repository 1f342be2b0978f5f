#pragma once

#include "engine/core/published.h"

namespace game {

/// The pop-up in which the player renames the hero.
class IRenamePopup : public engine::Published<IRenamePopup> {
public:
    virtual ~IRenamePopup() = default;
    virtual void ShowUiWindow() = 0;
};

}  // namespace game
