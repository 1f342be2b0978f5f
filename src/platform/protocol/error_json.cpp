#include "platform/protocol/error_json.h"

namespace platform {

using engine::Json;

Json ErrorToJson(const ServiceError& error) {
    Json body = Json::Object({{"code", static_cast<int>(error.code)},
                              {"name", std::string(ErrorCodeName(error.code))},
                              {"message", error.message}});
    if (!error.details) return body;
    Json details = Json::Object();
    for (const auto& [field, messages] : *error.details) {
        details.Set(field, Json::Array({messages.begin(), messages.end()}));
    }
    body.Set("details", std::move(details));
    return body;
}

ServiceError ErrorFromJson(int httpStatus, const Json& body) {
    ServiceError error{httpStatus, static_cast<ErrorCode>(body["code"].AsInt64()), body["message"].AsString(), {}};
    if (body["details"].IsNull()) return error;
    error.details.emplace();
    for (const auto& [field, messages] : body["details"].Members()) {
        auto& texts = error.details->emplace_back(field, std::vector<std::string>()).second;
        for (const Json& message : messages.Items()) texts.push_back(message.AsString());
    }
    return error;
}

}  // namespace platform
