#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Marks a world object that the guidance pointer can point at. The object's collider gives the rectangle.
class FairyReceiver : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::string uniqueName;
};

}  // namespace game
