#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/protocol/service_error.h"

namespace server {

using platform::ErrorCode;

/// Thrown when a request cannot be granted; the caller is answered with the error it carries.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(platform::ServiceError error) : std::runtime_error(error.Report()), _error(std::move(error)) {}
    Refusal(ErrorCode code, std::string message) : Refusal(platform::ServiceError::Of(code, std::move(message))) {}
    Refusal(ErrorCode code, std::string field, std::string message)
        : Refusal(platform::ServiceError::AboutField(code, std::move(field), std::move(message))) {}

    const platform::ServiceError& Error() const { return _error; }

private:
    platform::ServiceError _error;
};

}  // namespace server
