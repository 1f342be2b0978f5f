#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A long-lived object that a `Container` owns and drives. Its hooks run in the order of construction.
class Service : public Object {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Once, when all services of the container exist.
    virtual void Initialize() {}
    virtual void Tick() {}
    virtual void FixedTick() {}
    /// Once, in reverse order, while all services still exist.
    virtual void Dispose() {}

private:
    friend class Container;
};

/// Owns services in their order of construction and ends them in reverse. The app has one, and so has each scene.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    ~Container() { Clear(); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(*_services.emplace_back(new T(std::forward<Args>(args)...)));
    }
    /// The first service of that class or interface, or null. A search: not for every frame.
    template <class T>
    T* Find() const {
        for (const auto& service : _services) {
            if (auto* found = dynamic_cast<T*>(service.get())) return found;
        }
        return nullptr;
    }

    /// Initialises those that have not been yet.
    void Initialize();
    void Tick();
    void FixedTick();
    /// Disposes of all, then destroys them.
    void Clear();

private:
    std::vector<std::unique_ptr<Service>> _services;
    std::size_t _initialized = 0;
};

}  // namespace engine
