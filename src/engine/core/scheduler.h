#pragma once

#include <memory>
#include <vector>

#include "engine/core/published.h"
#include "engine/core/routine.h"

namespace engine {

/// Resumes the waiting routines and tweens, in the order they were started. Game code uses `Object::StartRoutine`.
class Scheduler : public Published<Scheduler> {
public:
    /// Tweens differ from routines only in that `StopAllRoutines` spares them.
    enum class Kind { Routine, Tween };

    ~Scheduler();

    RoutineHandle Start(const Object* owner, Routine routine, Kind kind);
    void Update() { ResumeDue(false); }
    void EndFrame() { ResumeDue(true); }
    /// Stops everything for good; what is started later runs only up to its first wait.
    void Shutdown();

private:
    void ResumeDue(bool endOfFrame);
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    bool _shutDown = false;
};

}  // namespace engine
