#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Why a request failed. The numbers travel over the wire and the names go to analytics, so neither may change.
enum class ErrorCode {
    AccountNotFound = 1001,
    InvalidEmailOrPassword = 1142,
    InvalidParams = 2000,
    EmailAddressNotAvailable = 2001,
    AccountAlreadyRegistered = 2002,
    NotAuthenticated = 2003,
    AccountNotRegistered = 2004,
    TooLarge = 2005,
    RateLimited = 2006,
    UnknownFunction = 2007,
    InternalServerError = 2008,
    InvalidAuthCode = 2009,
    AccountAlreadyLinked = 2010,
    NotFound = 2011,
    /// The write would take the owner past what the server keeps for one account or player.
    StorageQuotaExceeded = 2012,
    /// The account is linked to as many devices as it may be.
    TooManyDevices = 2013,
    /// The server's disk is too full to keep what the request would change.
    OutOfSpace = 2014,
    /// Made by the client when no answer came.
    Unreachable = 3000,
    /// Made by the client when the server's certificate is not one that it trusts, so that it sent nothing.
    UntrustedCertificate = 3001,
    /// Made by the client when an answer came that it could not read: no JSON, or not what the request is answered by.
    UnreadableAnswer = 3002,
};

std::string_view ErrorCodeName(ErrorCode code);
/// Every code above, in their order.
std::span<const ErrorCode> AllErrorCodes();

/// The HTTP status that goes with a code. Only `NotAuthenticated` has 401.
int HttpStatusOf(ErrorCode code);

/// The most of a server's words that the game keeps, and shows, of one message.
inline constexpr std::size_t MaxMessageBytes = 300;

/// Messages about single fields of a request, such as "Email" or "Password".
using ErrorDetails = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// The failure of one request to the server.
struct ServiceError {
    int httpStatus = 0;
    ErrorCode code = ErrorCode::InternalServerError;
    std::string message;
    std::optional<ErrorDetails> details;

    static ServiceError Of(ErrorCode code, std::string message);
    static ServiceError AboutField(ErrorCode code, std::string field, std::string message);

    /// The first message about a field, or null.
    const std::string* DetailFor(std::string_view field) const;

    /// The message and all details as one text.
    std::string Report() const;

    /// A refusal that trying again cannot mend, since the value is more than the server keeps.
    bool IsBeyondQuota() const { return code == ErrorCode::StorageQuotaExceeded || code == ErrorCode::TooLarge; }
    /// The server kept nothing of the write for want of room: the value is beyond what it keeps, or its disk is full.
    bool IsRefusedForRoom() const { return IsBeyondQuota() || code == ErrorCode::OutOfSpace; }
};

}  // namespace platform
