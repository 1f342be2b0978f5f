/*
 * Runs only between a start and its expiry; starting again replaces whatever time was left.
 */
#include "world/tower/tower_timer.h"

#include <algorithm>

#include "ports/tower_floor_screen.h"

namespace game {

void TowerTimer::Start(float seconds) {
    _remainingTime = seconds;
    _running = true;
}

void TowerTimer::Update(float deltaSeconds) {
    if (!_running) return;
    _remainingTime -= deltaSeconds;
    if (auto* screen = ITowerFloorScreen::Instance) screen->SetTimer(std::max(0.f, _remainingTime));
    if (_remainingTime > 0) return;
    // Cleared before the event, so that a listener may start the next countdown from its handler.
    _running = false;
    TimeExpired.Raise();
}

}  // namespace game
