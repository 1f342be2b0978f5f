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
    /// What the pointer says here in place of the lesson's words. A receiver that stands in for one in another scene
    /// says where it leads, since what the lesson asks for cannot be done here.
    std::string instructions;
};

}  // namespace game
