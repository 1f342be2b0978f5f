#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/protocol/service_error.h"

namespace server {

using platform::ErrorCode;

/// Thrown when a request cannot be granted; the caller is answered with the error it carries. A refusal is nobody's
/// failure unless it says so: only one that the caller earned, such as a wrong password, counts against the limits on
/// guessing, never the server's own want of room or time.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(platform::ServiceError error) : std::runtime_error(error.Report()), _error(std::move(error)) {}
    Refusal(ErrorCode code, std::string message) : Refusal(platform::ServiceError::Of(code, std::move(message))) {}
    Refusal(ErrorCode code, std::string field, std::string message)
        : Refusal(platform::ServiceError::AboutField(code, std::move(field), std::move(message))) {}

    /// Marks it as the caller's failure, as in `throw Refusal(...).AsFailure()`.
    Refusal&& AsFailure() && {
        _failure = true;
        return std::move(*this);
    }

    const platform::ServiceError& Error() const { return _error; }
    bool CountsAsFailure() const { return _failure; }

private:
    platform::ServiceError _error;
    bool _failure = false;
};

}  // namespace server
