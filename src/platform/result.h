#pragma once

#include <functional>
#include <utility>
#include <variant>

#include "platform/protocol/service_error.h"

namespace platform {

/// The value of a request that has nothing to return.
struct Done {};

/// The outcome of a request: true with a value, or false with an error.
template <typename T = Done>
class Result {
public:
    Result(T value) : _outcome(std::move(value)) {}
    Result(ServiceError error) : _outcome(std::move(error)) {}

    explicit operator bool() const { return _outcome.index() == 0; }
    const T& operator*() const { return std::get<0>(_outcome); }
    const T* operator->() const { return &**this; }
    const ServiceError& Error() const { return std::get<1>(_outcome); }

private:
    std::variant<T, ServiceError> _outcome;
};

/// Receives a request's outcome: once, on the main thread, in a later frame than the call, and never after the client
/// is destroyed. May be empty. A receiver that can die before the client must guard itself.
template <typename T = Done>
using Reply = std::function<void(const Result<T>&)>;

}  // namespace platform
