#pragma once

#include <string>

#include "ports/gem_shop.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

/// What a button that leads to a pane of the gem shop does.
inline void OpenGemShop(const std::string& pane) {
    if (!IGemShop::Instance) return;
    PlayClickSound();
    IGemShop::Instance->ShowPane(pane);
}

}  // namespace game
