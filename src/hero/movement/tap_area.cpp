#include "hero/movement/tap_area.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"

namespace game {

namespace {

/// In world units.
constexpr float NameMargin = 0.25f;

}  // namespace

TapArea::TapArea(const engine::Collider& collider) : body(collider.Bounds()) {
    // A part, such as a portal's count of kills, stands under the name of the whole.
    const std::vector<engine::GameObject*> tops = engine::World::Roots();
    const engine::GameObject* whole = &collider.GetObject();
    while (whole->Parent() && std::ranges::find(tops, whole) == tops.end()) whole = whole->Parent();
    for (const engine::WorldText* name : whole->GetComponentsInChildren<engine::WorldText>()) {
        if (!name->plate) continue;
        const engine::Rect plate = name->Bounds();
        if (plate.IsEmpty()) continue;
        // A fingertip's width around it, for the guidance hand stops just over the name so as not to hide it.
        names.push_back(
            {plate.x - NameMargin, plate.y - NameMargin, plate.width + 2 * NameMargin, plate.height + 2 * NameMargin});
    }
}

bool TapArea::Contains(engine::Vec2 point) const {
    if (body.Contains(point)) return true;
    return std::ranges::any_of(names, [&](const engine::Rect& name) {
        // The room between the body and its name, as wide as the body, belongs to both.
        const float low = std::min(body.Max().y, name.y), high = std::max(body.y, name.Max().y);
        const engine::Rect between{body.x, low, body.width, high - low};
        return name.Contains(point) || between.Contains(point);
    });
}

}  // namespace game
