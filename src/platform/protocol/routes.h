#pragma once

#include <cstddef>

/// The server's HTTP operations. Each is a POST of a JSON object, answered by one; docs/server.md lists the fields.
namespace platform::routes {

inline constexpr const char* Health = "/health";

inline constexpr const char* DeviceLogin = "/v1/account/device-login";
inline constexpr const char* EmailLogin = "/v1/account/email-login";
inline constexpr const char* Register = "/v1/account/register";
inline constexpr const char* AddCredentials = "/v1/account/add-credentials";
inline constexpr const char* LinkDevice = "/v1/account/link-device";
inline constexpr const char* AccountInfo = "/v1/account/info";
inline constexpr const char* Recover = "/v1/account/recover";
inline constexpr const char* WriteUserData = "/v1/account/write-data";
inline constexpr const char* RunFunction = "/v1/account/run-function";
inline constexpr const char* RoomToken = "/v1/account/room-token";
inline constexpr const char* Logout = "/v1/account/logout";

inline constexpr const char* GamesAuthCode = "/v1/games/auth-code";

inline constexpr const char* SignInAnonymously = "/v1/identity/anonymous";
inline constexpr const char* SignInWithCode = "/v1/identity/sign-in";
inline constexpr const char* LinkCode = "/v1/identity/link";
inline constexpr const char* IdentityInfo = "/v1/identity/info";
inline constexpr const char* DeleteIdentity = "/v1/identity/delete";

inline constexpr const char* DescribeFile = "/v1/files/describe";
inline constexpr const char* ReadFile = "/v1/files/read";
inline constexpr const char* WriteFile = "/v1/files/write";

/// The largest body of a request or an answer. A value of an account's data that would not fit in a login's answer is
/// none that a write can have made: the login leaves it out, and names it in "oversizedData" with its size.
inline constexpr std::size_t MaxBodyBytes = 16 * 1024 * 1024;

}  // namespace platform::routes
