#pragma once

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

/// The world map, as far as the tutorial points at it.
class IMapWindow : public engine::Published<IMapWindow> {
public:
    virtual ~IMapWindow() = default;
    virtual engine::ui::Element* RootElement() const = 0;
};

}  // namespace game
