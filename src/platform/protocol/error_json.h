#pragma once

#include "engine/core/json.h"
#include "platform/protocol/service_error.h"

namespace platform {

engine::Json ErrorToJson(const ServiceError& error);

/// Throws `engine::JsonError` when the body is no error record.
ServiceError ErrorFromJson(int httpStatus, const engine::Json& body);

}  // namespace platform
