/*
 * Turns a service error into its JSON record and back. Writing keeps all details, while reading
 * trims them. The HTTP status is not in the record, so the reader's caller supplies it, and "name"
 * is written but not read back.
 */
#include "platform/protocol/error_json.h"

#include <limits>

#include "engine/core/text.h"

namespace platform {

using engine::Json;

Json ErrorToJson(const ServiceError& error) {
    Json body = Json::Object({{"code", static_cast<int>(error.code)},
                              {"name", std::string(ErrorCodeName(error.code))},
                              {"message", error.message}});
    // Without details the key is left out; details that are present but empty are written as an
    // empty object.
    if (!error.details) return body;
    Json details = Json::Object();
    for (const auto& [field, messages] : *error.details) {
        details.Set(field, Json::Array({messages.begin(), messages.end()}));
    }
    body.Set("details", std::move(details));
    return body;
}

ServiceError ErrorFromJson(int httpStatus, const Json& body) {
    // Read as 64 bits so that 4294967297 is refused below, not cut to 1 by the cast.
    const std::int64_t code = body["code"].AsInt64();
    // A code's type holds only so much; a number past it is none that a server of ours sends.
    if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
        throw engine::JsonError("code: is no error code");
    ServiceError error{
        httpStatus, static_cast<ErrorCode>(code), engine::Printable(body["message"].AsString(), MaxMessageBytes), {}};
    if (body["details"].IsNull()) return error;
    error.details.emplace();
    for (const auto& [field, messages] : body["details"].Members()) {
        // Fields past the limit are dropped without an error: of ten, the first eight stay.
        if (error.details->size() == MaxDetailFields) break;
        auto& texts =
            error.details->emplace_back(engine::Printable(field, MaxMessageBytes), std::vector<std::string>()).second;
        for (const Json& message : messages.Items()) {
            if (texts.size() == MaxDetailMessages) break;
            texts.push_back(engine::Printable(message.AsString(), MaxMessageBytes));
        }
    }
    return error;
}

}  // namespace platform
