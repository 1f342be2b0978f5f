/*
 * Calls a callback again and again from a single routine, and keeps the callback and interval so
 * that a stopped timer can resume.
 */
#include "foundation/util/interval_tween.h"

#include "engine/core/log.h"

namespace game {

void IntervalTween::StartInterval(std::function<void()> callback, float interval, bool startImmediately) {
    // `ResumeInterval` does nothing while a routine runs, so without this stop the old callback
    // would carry on.
    StopInterval();
    _callback = std::move(callback);
    _interval = interval;
    ResumeInterval();
    if (startImmediately && _callback) _callback();
}

void IntervalTween::ResumeInterval() {
    if (!IsActive() && _callback) _running = StartRoutine(Run());
}

engine::Routine IntervalTween::Run() {
    // A copy, since a call may restart the timer with another.
    const std::function<void()> callback = _callback;
    for (;;) {
        co_await engine::RealSeconds(_interval);
        engine::Guarded(callback);
    }
}

}  // namespace game
