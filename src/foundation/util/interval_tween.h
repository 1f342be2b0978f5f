#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace game {

/// A restartable timer that runs in real time, whatever the time scale. For game time, see `engine::Tween::Repeat`.
class IntervalTween : private engine::Object {
public:
    void StartInterval(std::function<void()> callback, float interval, bool startImmediately = true);
    void StopInterval() { _running.Stop(); }
    /// Counts a whole interval again, unless it is still running.
    void ResumeInterval();
    bool IsActive() const { return _running.IsRunning(); }

private:
    engine::Routine Run();

    std::function<void()> _callback;
    float _interval = 0;
    engine::RoutineHandle _running;
};

}  // namespace game
