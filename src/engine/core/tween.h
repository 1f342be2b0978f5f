#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack };

/// Maps progress from 0 to 1 through the curve.
float Eased(Ease ease, float progress);

/// Delayed calls and animated values. Each ends with its owner or through its handle, but survives its owner being
/// switched off. A sequence is a routine that awaits `Tween::Over` and `Seconds` in turn, started with `Tween::Run`.
class Tween {
public:
    static RoutineHandle Delay(const Object* owner, float seconds, std::function<void()> call);
    /// Calls after `firstDelay`, then every `interval`, for ever and without drifting.
    static RoutineHandle Repeat(const Object* owner, float firstDelay, float interval, std::function<void()> call);
    /// Ends exactly on `to`; with no duration it does so at once. Stopping it does not complete it.
    static RoutineHandle Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set,
                               Ease ease = Ease::Linear, std::function<void()> onComplete = {});
    /// `Value` as a step of a routine.
    static Routine Over(float from, float to, float seconds, std::function<void(float)> set, Ease ease = Ease::Linear);
    static RoutineHandle Run(const Object* owner, Routine sequence);
};

}  // namespace engine
