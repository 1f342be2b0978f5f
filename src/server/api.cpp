/*
 * Keeps a table from route to operation and answers each request from it in JSON. A request's body
 * is first checked for its number of values, then parsed, then checked for repeated keys, and only
 * then does the operation run. An operation reports what it cannot do by throwing, and `Handle`
 * turns what is thrown into an error answer. The table is filled during construction and only
 * looked up afterwards, which is why handling a request is const and takes no lock here.
 */
#include "server/api.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "engine/core/log.h"
#include "platform/protocol/error_json.h"
#include "platform/protocol/room_messages.h"
#include "platform/protocol/routes.h"
#include "server/refusal.h"

namespace server {
namespace {

using engine::Json;
using platform::ServiceError;
namespace routes = platform::routes;

// Compared with the number of commas outside strings, over the whole body and not per object. The
// 1001st comma is refused, so one flat array may hold 1001 values.
constexpr int MaxValuesPerRequest = 1000;
constexpr const char* AccountIsGone = "This account no longer exists.";
// A named object, so that a login without a device can bind a reference to it instead of to a
// temporary.
const std::string NoDevice;

/// A parsed value takes far more memory than its text, so a body of millions of tiny values is refused unparsed.
bool HasTooManyValues(std::string_view body) {
    int separators = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // The character after a backslash is skipped, so that an escaped quote does not end the
        // string. In "a\",b" the comma therefore still counts as quoted.
        if (body[i] == '\\') {
            ++i;
        } else if (body[i] == '"') {
            quoted = !quoted;
        } else if (body[i] == ',' && !quoted && ++separators > MaxValuesPerRequest) {
            return true;
        }
    }
    return false;
}

/// A key given twice would be read as one of its values, perhaps another than a proxy in front or a log read, so a
/// request holds each key of an object once, as a save does.
void RefuseRepeatedKeys(const Json& value) {
    if (value.IsArray()) {
        for (const Json& item : value.Items()) RefuseRepeatedKeys(item);
    } else if (value.IsObject()) {
        // Each object gets a set of its own, so the same key may stand in two objects:
        // {"a":{"k":1},"b":{"k":2}} passes, while {"k":1,"k":2} is refused.
        std::unordered_set<std::string_view> keys;
        for (const auto& member : value.Members()) {
            if (!keys.insert(member.key).second) {
                throw Refusal(ErrorCode::InvalidParams, member.key, "The key is given more than once.");
            }
            RefuseRepeatedKeys(member.value);
        }
    }
}

// Gives a reference into the body, not a copy, so the body must outlive its use; `Handle` holds it
// until the operation has returned. An empty text passes here, and any rule on its content is left
// to the records.
const std::string& Text(const Json& body, const char* field) {
    if (!body[field].IsString()) throw Refusal(ErrorCode::InvalidParams, field, "A text is required.");
    return body[field].AsString();
}

// A braced list is evaluated from left to right, so when several fields are missing the refusal
// names the first of username, email and password.
Registration RegistrationOf(const Json& body) {
    return {Text(body, "username"), Text(body, "email"), Text(body, "password")};
}

// Takes the login by value, because fitting the answer into the limit moves entries from
// `userData` to `oversizedData`.
Json ToJson(Login login) {
    // An answer that the game cannot take would keep it from logging in at all; the largest values give way first.
    const auto answerOf = [&login] {
        Json answer = Json::Object({{"playerId", login.playerId}, {"session", login.session}});
        Json userData = Json::Object();
        for (const auto& [key, value] : login.userData) userData.Set(key, value);
        answer.Set("userData", std::move(userData));
        if (!login.oversizedData.empty()) {
            Json oversized = Json::Object();
            for (const auto& [key, size] : login.oversizedData) oversized.Set(key, size);
            answer.Set("oversizedData", std::move(oversized));
        }
        return answer;
    };
    Json answer = answerOf();
    // The size is measured on the finished text, with its quoting and escapes. Each round removes
    // one value, so the loop ends at the latest when none is left, and the answer then goes out
    // whatever its size.
    while (!login.userData.empty() && answer.Dump().size() > platform::routes::MaxBodyBytes) {
        const auto largest =
            std::ranges::max_element(login.userData, {}, [](const auto& entry) { return entry.second.size(); });
        // The key and size are copied before the erase, which invalidates `largest`. With values
        // of 10, 40 and 30 bytes, the one of 40 goes first, then the one of 30 if the answer is
        // still too large.
        login.oversizedData.emplace_back(largest->first, static_cast<std::int64_t>(largest->second.size()));
        login.userData.erase(largest);
        // Built anew rather than trimmed, since the key and size just listed under `oversizedData`
        // take up room as well.
        answer = answerOf();
    }
    return answer;
}

Json ToJson(const SignIn& signIn) {
    return Json::Object({{"playerId", signIn.playerId}, {"token", signIn.token}});
}

}  // namespace

ApiResponse ApiResponse::Failure(const ServiceError& error) {
    return {error.httpStatus, platform::ErrorToJson(error).Dump()};
}

// The operations capture `this` and references into the records, so this object must stay where it
// is, and the records must outlive it.
Api::Api(Records& records, std::string roomPublicKey, std::string outOfSpaceAdvice)
    : _records(records), _roomPublicKey(std::move(roomPublicKey)), _outOfSpaceAdvice(std::move(outOfSpaceAdvice)) {
    AddLoginOperations();
    AddAccountOperations();
    AddIdentityOperations();
}

ApiResponse Api::Handle(const ApiRequest& request) const {
    try {
        const auto operation = _operations.find(request.route);
        if (operation == _operations.end()) throw Refusal(ErrorCode::UnknownFunction, "There is no such operation.");
        // Has to come before the parse, whose memory use it bounds.
        if (HasTooManyValues(request.body)) throw Refusal(ErrorCode::TooLarge, "The request holds too many values.");
        const Json body = Json::Parse(request.body);
        RefuseRepeatedKeys(body);
        // The answer is turned into text inside the try, so a fault while doing so is answered
        // like one in the operation.
        return {200, operation->second(request, body).Dump()};
    } catch (const Refusal& refusal) {
        return ApiResponse::Failure(refusal.Error());
    } catch (const MissingOwner&) {
        // A login whose account was deleted while it was being opened.
        return ApiResponse::Failure(ServiceError::Of(ErrorCode::AccountNotFound, AccountIsGone));
    } catch (const engine::JsonError&) {
        // Also reached when an operation lets a `JsonError` escape while it reads the body.
        return ApiResponse::Failure(ServiceError::Of(ErrorCode::InvalidParams, "The request is malformed."));
    } catch (const std::system_error& fault) {
        // The cause goes to the log only; the caller gets a general sentence. This handler must
        // stand before the one for `std::exception`, the base class, which would otherwise take
        // these faults and lose the case of a full disk.
        engine::Log::Error(fmt::format("{} failed: {}", request.route, fault.what()));
        // Told apart from other faults, so that the player learns that trying again will not help until there is room.
        if (fault.code() == std::errc::no_space_on_device) {
            return ApiResponse::Failure(ServiceError::Of(ErrorCode::OutOfSpace, _outOfSpaceAdvice));
        }
        return ApiResponse::Failure(ServiceError::Of(ErrorCode::InternalServerError, "The server ran into a problem."));
    } catch (const std::exception& fault) {
        engine::Log::Error(fmt::format("{} failed: {}", request.route, fault.what()));
        return ApiResponse::Failure(ServiceError::Of(ErrorCode::InternalServerError, "The server ran into a problem."));
    }
}

std::optional<ApiResponse> Api::RefuseBeforeTheBody(const ApiRequest& request) const {
    try {
        // Passing here does not replace the check in `ForAccount` or `ForIdentity`: the session
        // may end while the body is still coming in, so the operation authenticates again. Routes
        // other than these two get no answer from here.
        if (request.route == routes::WriteUserData) _records.accounts.Authenticate(request.token);
        if (request.route == routes::WriteFile) _records.identities.Authenticate(request.token);
    } catch (const Refusal& refusal) {
        return ApiResponse::Failure(refusal.Error());
    } catch (const std::exception&) {
        // A fault is answered, and logged, once the request is handled as a whole.
    }
    return std::nullopt;
}

void Api::AddLoginOperations() {
    // The operations outlive this function. Capturing this reference is sound because it refers to
    // the object in the records, not to a local one.
    Accounts& accounts = _records.accounts;
    _operations[routes::DeviceLogin] = [&](const ApiRequest& request, const Json& body) {
        return ToJson(accounts.LoginWithDevice(Text(body, "deviceId"), body["create"].AsBool(), request.origin));
    };
    _operations[routes::EmailLogin] = [&](const ApiRequest& request, const Json& body) {
        // A device id that is missing or not a text counts as no device, where `Text` would refuse
        // the request.
        const std::string& deviceId = body["deviceId"].IsString() ? body["deviceId"].AsString() : NoDevice;
        return ToJson(accounts.LoginWithEmail(Text(body, "email"), Text(body, "password"), deviceId, request.origin));
    };
    _operations[routes::Register] = [&](const ApiRequest& request, const Json& body) {
        return ToJson(accounts.Register(RegistrationOf(body), request.origin));
    };
    _operations[routes::Recover] = [&](const ApiRequest& request, const Json& body) {
        accounts.RequestRecovery(Text(body, "email"), Text(body, "titleId"), request.origin);
        return Json::Object();
    };
}

void Api::AddAccountOperations() {
    Accounts& accounts = _records.accounts;
    // Not registered through `ForAccount`, whose operations are not given the origin. A
    // `MissingOwner` from here is answered by `Handle`, with the same error.
    _operations[routes::AddCredentials] = [&](const ApiRequest& request, const Json& body) {
        accounts.AddCredentials(accounts.Authenticate(request.token), RegistrationOf(body), request.origin);
        return Json::Object();
    };
    _operations[routes::LinkDevice] = [&](const ApiRequest& request, const Json& body) {
        accounts.LinkDeviceOfSession(request.token, Text(body, "deviceId"));
        return Json::Object();
    };
    ForAccount(routes::AccountInfo, [&](const std::string& playerId, const Json&) {
        return Json::Object({{"username", accounts.UsernameOf(playerId)}});
    });
    ForAccount(routes::WriteUserData, [&](const std::string& playerId, const Json& body) {
        accounts.WriteUserData(playerId, Text(body, "key"), Text(body, "value"));
        return Json::Object();
    });
    ForAccount(routes::RunFunction, [this](const std::string& playerId, const Json& body) {
        // An unknown name gets the same error code as an unknown route. The coupon id is read from
        // the nested `argument` object.
        if (Text(body, "name") != "RedeemCoupon")
            throw Refusal(ErrorCode::UnknownFunction, "There is no such function.");
        return Json::Object({{"result", _records.coupons.Redeem(playerId, Text(body["argument"], "couponId"))}});
    });
    // Ending a session that has already ended is no fault: the player is logged out either way.
    _operations[routes::Logout] = [this](const ApiRequest& request, const Json&) {
        if (!request.token.empty()) _records.tokens.Revoke(TokenKind::Session, request.token);
        return Json::Object();
    };
    // Tied to the session that asks, so that logging it out ends its room tokens too.
    _operations[routes::RoomToken] = [this](const ApiRequest& request, const Json&) {
        const std::string playerId = _records.accounts.Authenticate(request.token);
        const std::string secret = _records.accounts.IssueRoomToken(playerId, request.token);
        // The caller receives the secret and the room's public key as one text, split by the
        // separator.
        return Json::Object({{"token", secret + platform::room::TokenSeparator + _roomPublicKey}});
    };
}

void Api::AddIdentityOperations() {
    Identities& identities = _records.identities;
    _operations[routes::GamesAuthCode] = [&](const ApiRequest& request, const Json& body) {
        return Json::Object({{"code", identities.IssueAuthCode(Text(body, "profile"), request.origin)}});
    };
    _operations[routes::SignInAnonymously] = [&](const ApiRequest& request, const Json& body) {
        return ToJson(identities.SignInAnonymously(Text(body, "token"), request.origin));
    };
    _operations[routes::SignInWithCode] = [&](const ApiRequest& request, const Json& body) {
        return ToJson(identities.SignInWithCode(Text(body, "code"), request.origin));
    };
    ForIdentity(routes::LinkCode, [&](const std::string& playerId, const Json& body) {
        identities.Link(playerId, Text(body, "code"));
        return Json::Object();
    });
    ForIdentity(routes::IdentityInfo, [&](const std::string& playerId, const Json&) {
        const std::string linked = identities.GamesUserOf(playerId);
        // An empty id is sent as null, so that the caller can tell an unlinked player without
        // comparing texts.
        return Json::Object({{"gamesUserId", linked.empty() ? Json() : Json(linked)}});
    });
    ForIdentity(routes::DeleteIdentity, [&](const std::string& playerId, const Json&) {
        identities.Delete(playerId);
        return Json::Object();
    });
    // The file is read whole to learn its length, but only the numbers are sent.
    ForIdentity(routes::DescribeFile, [&](const std::string& playerId, const Json& body) {
        // The game refuses unread a file that no write could take back, as it would never be saved again.
        return Json::Object({{"size", std::ssize(identities.ReadFile(playerId, Text(body, "key")))},
                             {"mostBytes", identities.MostWritableBytes()}});
    });
    ForIdentity(routes::ReadFile, [&](const std::string& playerId, const Json& body) {
        return Json::Object({{"content", identities.ReadFile(playerId, Text(body, "key"))}});
    });
    ForIdentity(routes::WriteFile, [&](const std::string& playerId, const Json& body) {
        identities.WriteFile(playerId, Text(body, "key"), Text(body, "content"));
        return Json::Object();
    });
}

void Api::ForAccount(const char* route, PlayerOperation operation) {
    // The token is checked before the operation looks at any field, so a caller without a session
    // learns nothing about what the body lacks. Adding a route a second time replaces its
    // operation.
    _operations[route] = [this, operation = std::move(operation)](const ApiRequest& request, const Json& body) {
        const std::string playerId = _records.accounts.Authenticate(request.token);
        try {
            return operation(playerId, body);
        } catch (const MissingOwner&) {
            throw Refusal(ErrorCode::AccountNotFound, AccountIsGone);
        }
    };
}

// Differs from `ForAccount` in whose sign-ins it checks and in its answer to `MissingOwner`.
// Without the catch here, `Handle` would report a missing account instead of a sign-in that has
// ended.
void Api::ForIdentity(const char* route, PlayerOperation operation) {
    _operations[route] = [this, operation = std::move(operation)](const ApiRequest& request, const Json& body) {
        const std::string playerId = _records.identities.Authenticate(request.token);
        try {
            return operation(playerId, body);
        } catch (const MissingOwner&) {
            // Deleting a player ends its sign-ins.
            throw Refusal(ErrorCode::NotAuthenticated, "You are not signed in.");
        }
    };
}

}  // namespace server
