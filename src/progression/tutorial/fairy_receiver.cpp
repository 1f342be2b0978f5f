/*
 * Loads a world object's pointer name and text, and checks its collider.
 */
#include "progression/tutorial/fairy_receiver.h"

#include "engine/physics/collider.h"

namespace game {

void FairyReceiver::Describe(engine::Fields& fields) {
    fields.Required("uniqueName", uniqueName);
    // Unless empty, it replaces the lesson's own text.
    fields("instructions", instructions);
}

void FairyReceiver::Validate(engine::Problems& problems) {
    // PointAtReceiver takes its target rectangle from the collider, and throws without one.
    if (!GetComponent<engine::Collider>()) problems.Add("the receiver \"" + uniqueName + "\" has no collider");
}

}  // namespace game
