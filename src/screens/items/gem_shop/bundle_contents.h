#pragma once

#include "economy/trading/tradable_base.h"

namespace engine::ui {
class Element;
}

namespace game {

/// Fills the container, if there is one, with a named icon for each reward, so that no layout has to repeat them.
void ShowBundleContents(engine::ui::Element* container, const Grant& rewards);

}  // namespace game
