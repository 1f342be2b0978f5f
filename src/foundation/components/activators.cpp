/*
 * Two timers for scene content: one raises an event over and over, the other walks a list of
 * objects.
 */
#include "foundation/components/activators.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace game {

void LoopActivator::Describe(engine::Fields& fields) {
    fields("event", _event);
    fields("interval", _interval);
    fields.Check(_interval > 0, "interval must be above 0");
}

void LoopActivator::Awake() {
    engine::Tween::Repeat(this, 0, _interval, [this] { _event.Raise(); });
}

void IntervalActivator::Describe(engine::Fields& fields) {
    fields("interval", _interval);
    fields("gos", _gos);
}

void IntervalActivator::NextStep(int step) {
    engine::Log::Info(fmt::format("Step: {}", step));
    // Ends the chain past the last object. Three objects go on after 0, 1 and 2 intervals.
    if (step < 0 || step >= std::ssize(_gos)) return;
    // An empty entry switches nothing but still takes up its interval.
    if (_gos[step]) _gos[step]->SetActive(true);
    engine::Tween::Delay(this, _interval, [this, step] { NextStep(step + 1); });
}

}  // namespace game
