/*
 * Declares the one call through which other code gets at the root element of the smeltery window.
 */
#pragma once

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

/// The smeltery window.
class ISmelteryScreen : public engine::Published<ISmelteryScreen> {
public:
    virtual ~ISmelteryScreen() = default;

    virtual engine::ui::Element* RootElement() const = 0;
};

}  // namespace game
