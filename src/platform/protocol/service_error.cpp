/*
 * Ties error codes to their names and HTTP statuses in one table, and builds and reads the errors
 * of failed requests. `ErrorCodeName` and `HttpStatusOf` look a code up through `InfoOf`, and
 * `ServiceError::Of` takes its status the same way. `AboutField` starts from `Of` and adds one
 * message about a field, which `DetailFor` and `Report` can read back.
 */
#include "platform/protocol/service_error.h"

#include <array>

namespace platform {
namespace {

struct CodeInfo {
    ErrorCode code;
    std::string_view name;
    int httpStatus;
};

// A new code needs a row here, in the enum's order: without one it still compiles, but falls to
// the default in `InfoOf` and is absent from `AllErrorCodes`.
constexpr CodeInfo Codes[] = {
    {ErrorCode::AccountNotFound, "AccountNotFound", 400},
    {ErrorCode::InvalidEmailOrPassword, "InvalidEmailOrPassword", 400},
    {ErrorCode::InvalidParams, "InvalidParams", 400},
    {ErrorCode::EmailAddressNotAvailable, "EmailAddressNotAvailable", 409},
    {ErrorCode::AccountAlreadyRegistered, "AccountAlreadyRegistered", 409},
    {ErrorCode::NotAuthenticated, "NotAuthenticated", 401},
    {ErrorCode::AccountNotRegistered, "AccountNotRegistered", 403},
    {ErrorCode::TooLarge, "TooLarge", 413},
    {ErrorCode::RateLimited, "RateLimited", 429},
    {ErrorCode::UnknownFunction, "UnknownFunction", 404},
    {ErrorCode::InternalServerError, "InternalServerError", 500},
    {ErrorCode::InvalidAuthCode, "InvalidAuthCode", 400},
    {ErrorCode::AccountAlreadyLinked, "AccountAlreadyLinked", 409},
    {ErrorCode::NotFound, "NotFound", 404},
    {ErrorCode::StorageQuotaExceeded, "StorageQuotaExceeded", 413},
    {ErrorCode::TooManyDevices, "TooManyDevices", 409},
    {ErrorCode::OutOfSpace, "OutOfSpace", 507},
    {ErrorCode::Unreachable, "Unreachable", 503},
    {ErrorCode::UntrustedCertificate, "UntrustedCertificate", 503},
    {ErrorCode::UnreadableAnswer, "UnreadableAnswer", 502},
};

// Built from the table at compile time, so there is no second list to keep in step.
constexpr auto AllCodes = [] {
    std::array<ErrorCode, std::size(Codes)> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = Codes[i].code;
    return codes;
}();

CodeInfo InfoOf(ErrorCode code) {
    for (const CodeInfo& info : Codes) {
        if (info.code == code) return info;
    }
    // Reached by a value without a row, such as a number cast to `ErrorCode`.
    return {code, "Unknown", 500};
}

}  // namespace

std::span<const ErrorCode> AllErrorCodes() {
    return AllCodes;
}

std::string_view ErrorCodeName(ErrorCode code) {
    return InfoOf(code).name;
}

int HttpStatusOf(ErrorCode code) {
    return InfoOf(code).httpStatus;
}

ServiceError ServiceError::Of(ErrorCode code, std::string message) {
    return {HttpStatusOf(code), code, std::move(message), std::nullopt};
}

ServiceError ServiceError::AboutField(ErrorCode code, std::string field, std::string message) {
    ServiceError error = Of(code, "Invalid input");
    error.details.emplace().emplace_back(std::move(field), std::vector<std::string>{std::move(message)});
    return error;
}

// The pointer leads into this error's own `details`, so it must not outlive the error or a change
// to them.
const std::string* ServiceError::DetailFor(std::string_view field) const {
    if (!details) return nullptr;
    for (const auto& [name, messages] : *details) {
        // An entry without messages is passed over, which keeps `front` off an empty vector.
        if (name == field && !messages.empty()) return &messages.front();
    }
    return nullptr;
}

std::string ServiceError::Report() const {
    std::string report = message;
    if (!details) return report;
    for (const auto& [name, messages] : *details) {
        // One line per message: "Invalid input" with "taken" about "Email" gives a second line
        // "Email: taken".
        for (const std::string& text : messages) report.append("\n").append(name).append(": ").append(text);
    }
    return report;
}

}  // namespace platform
