#pragma once

#include "ui/framework/ui_controller_base.h"

namespace game {

/// What a button that leads from one window of an event to another does.
inline void FollowLink(UIControllerBase& next) {
    PlayClickSound();
    next.ShowUiWindow();
}

}  // namespace game
