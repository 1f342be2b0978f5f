#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Object;
class RoutineHandle;
template <class T>
class Task;

/// Tells whether an object is still alive, and may outlive it. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object* object);
    Lifetime(const Lifetime& other) : _record(other._record) {
        if (_record) ++_record->references;
    }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return _record && _record->alive; }
    /// Goes up each time the object stops all of its routines.
    std::uint32_t RoutineEpoch() const { return _record->routineEpoch; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    struct Record {
        std::uint32_t references = 1;
        std::uint32_t routineEpoch = 0;
        bool alive = true;
    };
    Record* _record = nullptr;
};

/// Anything that a handle can point at, and that can own subscriptions, routines and tweens, all of which end with it.
/// A copy is a new object and inherits none of them.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Never reused, so unlike an address it can stand for an object that is gone.
    std::uint64_t InstanceId() const { return _id; }

    /// Runs the routine at once, up to its first wait.
    RoutineHandle StartRoutine(Task<void> routine);
    /// Leaves tweens and delayed calls running.
    void StopAllRoutines() { ++_lifetime._record->routineEpoch; }

protected:
    /// Empties all handles ahead of the destructor, so that no callback meets a half-destroyed object.
    void EndLifetime() { _lifetime._record->alive = false; }

private:
    friend class Lifetime;
    Lifetime _lifetime;
    std::uint64_t _id;
};

[[noreturn]] void ThrowEmptyHandle();

/// A pointer that reads as empty once its object is destroyed. `T` is an `Object`, or an interface that one implements.
/// Using an empty handle throws, which ends the current callback and nothing else.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : _pointer(pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            _lifetime = Lifetime(pointer);
        } else {
            _lifetime = Lifetime(dynamic_cast<const Object*>(pointer));
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _pointer : nullptr; }
    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowEmptyHandle();
        return _pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// The same object as another of its types, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !_lifetime.IsAlive(); }

private:
    T* _pointer = nullptr;
    Lifetime _lifetime;
};

}  // namespace engine
