#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/object.h"

namespace engine {

struct RunningRoutine;

/// What a routine waits for. Make one with the functions below and `co_await` it.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {});

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(*waiter.promise().running, waiter);
    }
    void await_resume() const {}

private:
    void Suspend(RunningRoutine& running, std::coroutine_handle<> waiter);

    Kind _kind;
    float _seconds;
    std::function<bool()> _condition;
};

/// Game time. Always waits for at least the next frame.
Wait Seconds(float seconds);
/// Time that ignores the time scale.
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
/// Asks once a frame; does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().Next();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    /// The awaiting routine, unless there is none or it has been stopped meanwhile.
    std::coroutine_handle<> Next() noexcept;

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

}  // namespace detail

/// A coroutine that waits across frames and answers a `T`. It does nothing until an object starts it or another task
/// awaits it. Its arguments must be passed by value, and it must not be a lambda with captures.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(Frame::from_promise(*this)); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame.promise().running = caller.promise().running;
        _frame.promise().caller = caller;
        return _frame;
    }
    T await_resume() {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().result);
    }

private:
    friend class Scheduler;
    explicit Task(Frame frame) : _frame(frame) {}
    Frame _frame;
};

using Routine = Task<void>;

/// Stops a routine or tween, also from inside it. Harmless when empty or finished; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

/// A value that arrives later: hand a copy to a callback, and `co_await completion.Result()` in a routine.
/// The first value set stands, and it may be set before anyone waits.
template <class T>
class Completion {
public:
    void Set(T value) const {
        if (!*_value) _value->emplace(std::move(value));
    }
    void operator()(T value) const { Set(std::move(value)); }
    bool IsSet() const { return _value->has_value(); }
    Task<T> Result() const { return Await(_value); }

private:
    static Task<T> Await(std::shared_ptr<std::optional<T>> value) {
        while (!*value) co_await RealSeconds(0);
        co_return **value;
    }

    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

}  // namespace engine
