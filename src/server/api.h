#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "platform/protocol/service_error.h"
#include "server/records.h"

namespace server {

struct ApiRequest {
    std::string route;
    /// The bearer token, if one was sent.
    std::string token;
    /// The caller's network address.
    std::string origin;
    /// Held by the caller until it is answered.
    std::string_view body;
};

struct ApiResponse {
    int status = 200;
    std::string body;

    static ApiResponse Failure(const platform::ServiceError& error);
};

/// Turns a JSON request into a call on the records, and its outcome into a JSON answer. Any thread may call it.
class Api {
public:
    Api(Records& records, std::string roomPublicKey, std::string outOfSpaceAdvice = "The server's disk is full.");

    ApiResponse Handle(const ApiRequest& request) const;
    /// Whether the route is one of the API's.
    bool Serves(const std::string& route) const { return _operations.contains(route); }
    /// The refusal of a route that takes a save when the token opens nothing, asked before the body is read: a save
    /// may be megabytes, which a caller without a session must not have the server take in.
    std::optional<ApiResponse> RefuseBeforeTheBody(const ApiRequest& request) const;

private:
    using Operation = std::function<engine::Json(const ApiRequest& request, const engine::Json& body)>;
    using PlayerOperation = std::function<engine::Json(const std::string& playerId, const engine::Json& body)>;

    void AddLoginOperations();
    void AddAccountOperations();
    void AddIdentityOperations();
    void ForAccount(const char* route, PlayerOperation operation);
    void ForIdentity(const char* route, PlayerOperation operation);

    Records& _records;
    std::string _roomPublicKey;
    std::string _outOfSpaceAdvice;
    std::map<std::string, Operation> _operations;
};

}  // namespace server
