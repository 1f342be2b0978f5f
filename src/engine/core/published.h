#pragma once

namespace engine {

/// While one of these lives, new objects are not published. Templates that are only looked at are built under it.
class PublishingSuspended {
public:
    PublishingSuspended() { ++_depth; }
    PublishingSuspended(const PublishingSuspended&) = delete;
    ~PublishingSuspended() { --_depth; }
    static bool IsActive() { return _depth > 0; }

private:
    static inline int _depth = 0;
};

/// Publishes the newest living `T` as `T::Instance`, which is null when there is none.
/// A class that implements a published port is published under that port too.
template <class T>
class Published {
public:
    static inline T* Instance = nullptr;

    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

protected:
    // The cast only computes an address; `T` is not yet, or no longer, alive here.
    __attribute__((no_sanitize("vptr"))) Published() {
        if (!PublishingSuspended::IsActive()) Instance = static_cast<T*>(this);
    }
    __attribute__((no_sanitize("vptr"))) ~Published() {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};

}  // namespace engine
