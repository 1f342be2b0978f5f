/*
 * Gives other code the root element of the talents window, and nothing else of that window.
 */
#pragma once

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

/// The talents window.
class ITalentsScreen : public engine::Published<ITalentsScreen> {
public:
    virtual ~ITalentsScreen() = default;

    virtual engine::ui::Element* RootElement() const = 0;
};

}  // namespace game
