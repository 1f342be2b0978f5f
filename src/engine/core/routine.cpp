#include "engine/core/routine.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace engine {

/// A started routine. Stopping only marks it: its frames are destroyed later, when none of them is executing.
struct RunningRoutine {
    RunningRoutine(Routine routine, const Object* owner) : root(std::move(routine)), owner(owner) {}

    bool IsOver() const { return over || !owner.IsAlive() || (epoch && *epoch != owner.RoutineEpoch()); }

    bool IsDue(bool endOfFrame) const {
        if (endOfFrame) return waitsFor == Wait::Kind::EndOfFrame;
        if (waitedInFrame == Time::FrameCount()) return false;
        switch (waitsFor) {
            case Wait::Kind::Seconds: return Time::Now() >= dueAt;
            case Wait::Kind::RealSeconds: return Time::UnscaledNow() >= dueAt;
            case Wait::Kind::Condition: return condition();
            case Wait::Kind::EndOfFrame: break;
        }
        return false;
    }

    Routine root;
    Lifetime owner;
    /// The owner's count of `StopAllRoutines` at the start; empty for a tween.
    std::optional<std::uint32_t> epoch;
    bool over = false;

    /// The innermost waiting frame, and what it waits for.
    std::coroutine_handle<> waiter;
    Wait::Kind waitsFor = Wait::Kind::Seconds;
    double dueAt = 0;
    std::int64_t waitedInFrame = 0;
    std::function<bool()> condition;
};

Wait::Wait(Kind kind, float seconds, std::function<bool()> condition)
    : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

void Wait::Suspend(RunningRoutine& running, std::coroutine_handle<> waiter) {
    // Frame times are sums of floats: without the slack, a wait of exactly some frames could take one more.
    constexpr double Slack = 1e-5;
    running.waiter = waiter;
    running.waitsFor = _kind;
    running.dueAt = (_kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + std::max(0.f, _seconds) - Slack;
    running.waitedInFrame = Time::FrameCount();
    running.condition = std::move(_condition);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
Wait NextFrame() {
    return Seconds(0);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

std::coroutine_handle<> detail::PromiseBase::Next() noexcept {
    if (caller && !running->IsOver()) return caller;
    running->over = true;
    if (error) Guarded([this] { std::rethrow_exception(error); });
    return std::noop_coroutine();
}

void RoutineHandle::Stop() {
    if (const auto running = _running.lock()) running->over = true;
    _running.reset();
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->IsOver();
}

Scheduler::~Scheduler() {
    Shutdown();
}

RoutineHandle Scheduler::Start(const Object* owner, Routine routine, Kind kind) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner);
    if (!running->owner.IsAlive()) return {};
    if (kind == Kind::Routine) running->epoch = running->owner.RoutineEpoch();
    running->root._frame.promise().running = running.get();
    running->waiter = running->root._frame;
    Resume(*running);
    if (running->IsOver() || _shutDown) return {};
    _routines.push_back(running);
    return RoutineHandle(running);
}

void Scheduler::Resume(RunningRoutine& running) {
    std::exchange(running.waiter, {}).resume();
}

void Scheduler::ResumeDue(bool endOfFrame) {
    // By index and to the present end, since a routine may start others.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        try {
            if (!running.IsOver() && running.IsDue(endOfFrame)) Resume(running);
        } catch (...) {
            running.over = true;
            Log::CurrentException();
        }
    }
    if (!endOfFrame) return;

    // Destroying a frame runs destructors that may start routines, so the list must be whole by then.
    std::vector<std::shared_ptr<RunningRoutine>> finished;
    for (auto& running : _routines) {
        if (running->IsOver()) finished.push_back(std::move(running));
    }
    if (!finished.empty()) std::erase(_routines, nullptr);
}

void Scheduler::Shutdown() {
    _shutDown = true;
    std::exchange(_routines, {}).clear();
}

}  // namespace engine
