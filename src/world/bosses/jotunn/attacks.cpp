/*
 * Moves a burning patch after the hero and keeps the far ends of the lasers on it. Enable places
 * the patch and switches everything on, and Update then moves it each frame while firing.
 */
#include "world/bosses/jotunn/attacks.h"

#include "engine/core/frame_time.h"
#include "engine/render/shapes.h"
#include "hero/hero_service.h"

namespace game::jotunn {

void LaserMover::Describe(engine::Fields& fields) {
    fields.Required("lasers", _lasers);
    fields.Required("burnArea", _burnArea);
    fields.Required("speed", _speed);
}

void LaserMover::Enable(engine::Vec2 start) {
    Switch(true);
    // Only x is taken from the start, so the patch keeps its own height.
    _burnArea->SetPosition({start.x, _burnArea->Position().y});
    AimAt(start);
}

void LaserMover::Update() {
    if (!_firing) return;
    // Normalized, so the patch moves at the same speed however far away the hero is.
    const engine::Vec2 direction = (HeroService::Instance->Position() - _burnArea->Position()).Normalized();
    _burnArea->GetObject().Translate(direction * (_speed * engine::Time::Delta()));
    AimAt(_burnArea->Position());
}

void LaserMover::Switch(bool on) {
    _firing = on;
    _burnArea->GetObject().SetActive(on);
    for (const auto& laser : _lasers) laser->GetObject().SetActive(on);
}

void LaserMover::AimAt(engine::Vec2 point) const {
    // Moves the second point and leaves the first alone, so each laser needs at least two.
    for (const auto& laser : _lasers) laser->points.at(1) = point;
}

}  // namespace game::jotunn
