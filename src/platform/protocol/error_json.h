#pragma once

#include "engine/core/json.h"
#include "platform/protocol/service_error.h"

namespace platform {

engine::Json ErrorToJson(const ServiceError& error);

/// The most fields that an error's details name, and messages that it keeps of each.
inline constexpr std::size_t MaxDetailFields = 8;
inline constexpr std::size_t MaxDetailMessages = 4;

/// Throws `engine::JsonError` when the body is no error record. Another's server may say anything, so its words are
/// cut to `MaxMessageBytes`, without control characters, and its details to the fields and messages above.
ServiceError ErrorFromJson(int httpStatus, const engine::Json& body);

}  // namespace platform
