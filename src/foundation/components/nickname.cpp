/*
 * Writes a name to its labels and, for the player's own, moves the object up each frame when it
 * would cover another name. The lift is always measured from the resting place, which is recorded
 * at the start.
 */
#include "foundation/components/nickname.h"

#include "engine/render/world_text.h"
#include "engine/scene/world.h"

namespace game {

void Nickname::Describe(engine::Fields& fields) {
    fields.Required("text1", _text1);
    fields("text2", _text2);
}

void Nickname::SetName(std::string name) {
    _name = std::move(name);
    for (const auto& label : {_text1, _text2}) {
        if (label) label->text = _name;
    }
}

void Nickname::Start() {
    _restingPlace = GetObject().LocalPosition();
}

void Nickname::LateUpdate() {
    if (!isPlayer || !_text1) return;
    constexpr int LookEvery = 30;
    // The first frame searches, and then every 31st, as the counter runs from 30 down to 0 in
    // between.
    if (_framesToLook-- <= 0) {
        _framesToLook = LookEvery;
        _plates.clear();
        for (engine::WorldText* name : engine::World::FindAll<engine::WorldText>()) {
            if (name->plate) _plates.emplace_back(name);
        }
    }
    // Goes back to rest before measuring. Measured while lifted, the name would seem clear and
    // drop again, and so jump up and down.
    GetObject().SetLocalPosition(_restingPlace);
    const engine::Rect own = _text1->Bounds();
    // Side by side on one line, two names read as one, such as "Gamer Shop": some words' room apart at the least.
    const float apart = 3 * own.height;
    const engine::Rect room{own.x - apart, own.y, own.width + 2 * apart, own.height};
    float lift = 0;
    for (const auto& plate : _plates) {
        // A handle can have gone empty since the last search.
        if (!plate || plate->text.empty() || !plate->GetObject().IsActive()) continue;
        const engine::Rect other = plate->Bounds();
        // Lifts the lower edge to the other's top: from 5 to a top of 5.4 is 0.4. The highest
        // overlapping plate decides.
        if (other.Overlaps(room)) lift = std::max(lift, other.Max().y - own.y);
    }
    if (lift > 0) GetObject().SetLocalPosition(_restingPlace + engine::Vec2{0, lift});
}

}  // namespace game
