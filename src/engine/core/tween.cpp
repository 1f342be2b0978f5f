/*
 * Builds delayed calls, repeats and animated values out of coroutines that the Scheduler resumes.
 * Each factory wraps its work in a Routine and hands it to Run, which needs a published Scheduler.
 * Start runs a routine up to its first wait, so Value calls its setter once before the handle is
 * returned.
 */
#include "engine/core/tween.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallEvery(float firstDelay, float interval, std::function<void()> call) {
    // The wait is measured from the planned time, not from the last call: with an interval of 1, a
    // call that comes 0.02 late is followed by a wait of 0.98. When next has already passed, the
    // wait is negative and counts as zero, so missed calls are made up one a frame.
    for (double next = Time::Now() + firstDelay;; next += interval) {
        co_await Seconds(static_cast<float>(next - Time::Now()));
        Guarded(call);
    }
}

Routine Then(Routine first, std::function<void()> call) {
    // Rethrows what the first routine threw, so the call is made only after a normal end.
    co_await first;
    if (call) call();
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        // Overshoots before it settles: at t = 0.5 it gives about 1.088, so values can pass their
        // target for a while.
        case Ease::OutBack: return 1 - 2.70158f * rest * rest * rest + 1.70158f * rest * rest;
    }
    return t;
}

RoutineHandle Tween::Delay(const Object* owner, float seconds, std::function<void()> call) {
    return Run(owner, CallAfter(seconds, std::move(call)));
}

RoutineHandle Tween::Repeat(const Object* owner, float firstDelay, float interval, std::function<void()> call) {
    return Run(owner, CallEvery(firstDelay, interval, std::move(call)));
}

RoutineHandle Tween::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set,
                           Ease ease, std::function<void()> onComplete) {
    return Run(owner, Then(Over(from, to, seconds, std::move(set), ease), std::move(onComplete)));
}

Routine Tween::Over(float from, float to, float seconds, std::function<void(float)> set, Ease ease) {
    // A duration of zero or less skips the loop, so elapsed / seconds never divides by zero.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        set(from + (to - from) * Eased(ease, elapsed / seconds));
        co_await NextFrame();
    }
    set(to);
}

RoutineHandle Tween::Run(const Object* owner, Routine sequence) {
    return Scheduler::Instance->Start(owner, std::move(sequence), Scheduler::Kind::Tween);
}

}  // namespace engine
