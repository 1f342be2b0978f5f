#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace platform {

/// One argument of a remote call.
using CallArgument = std::variant<std::string, std::int32_t, float, bool>;

struct RoomProperty {
    std::string key;
    std::int32_t value = 0;

    auto Fields() { return std::tie(key, value); }
};

/// A member of a room and what it has published about itself.
struct RoomPlayer {
    std::string userId;
    std::vector<RoomProperty> properties;

    std::optional<std::int32_t> Property(std::string_view key) const;

    /// Overwrites known keys and adds new ones, up to `room::MaxProperties`.
    void Merge(const std::vector<RoomProperty>& changes);

    auto Fields() { return std::tie(userId, properties); }
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    std::int32_t playerCount = 0;
    std::int32_t maxPlayers = 0;

    auto Fields() { return std::tie(name, playerCount, maxPlayers); }
};

/// How a room is set up by the player who creates it. Members always see each other's user ids.
struct RoomOptions {
    std::int32_t maxPlayers = 0;
    bool visible = true;
    bool open = true;

    auto Fields() { return std::tie(maxPlayers, visible, open); }
};

enum class JoinRefusal : std::int32_t { Full, Closed, BadName, AlreadyInRoom };

enum class DisconnectCause : std::uint32_t {
    ConnectionLost,
    ByClient,
    AuthenticationFailed,
    ReplacedByNewConnection,
    ProtocolViolation,
    ServerStopped,
    /// The server holds as many players as it takes.
    ServerFull,
};

}  // namespace platform

/// The room service's messages. A packet is the message's index in its variant followed by its `Fields`, so new
/// messages go at the end.
namespace platform::room {

inline constexpr std::size_t MaxClientPacketBytes = 1024;
inline constexpr std::size_t MaxServerPacketBytes = 512 * 1024;
inline constexpr std::size_t MaxProperties = 8;
inline constexpr std::size_t MaxNameBytes = 64;
inline constexpr std::int32_t MaxPlayers = 20;
/// What a room of one of the game's scenes seats: more in a town.
inline constexpr std::int32_t TownSceneSeats = 10;
inline constexpr std::int32_t SceneSeats = 5;

/// What a client proves itself with. It travels sealed and repeats the server's challenge, so that it can neither be
/// read nor replayed on the way.
struct Credentials {
    std::string username;
    std::string token;
    std::string challenge;

    auto Fields() { return std::tie(username, token, challenge); }
};

struct Authenticate {
    std::string sealedCredentials;

    auto Fields() { return std::tie(sealedCredentials); }
};

/// Enters the lobby, or asks for the room list again.
struct JoinLobby {
    auto Fields() { return std::tie(); }
};

struct JoinOrCreate {
    std::string name;
    RoomOptions options;

    auto Fields() { return std::tie(name, options); }
};

struct Leave {
    auto Fields() { return std::tie(); }
};

struct SetProperties {
    std::vector<RoomProperty> properties;

    auto Fields() { return std::tie(properties); }
};

/// A remote call. Towards the server `peer` is the receiver (empty: all others); from the server it is the sender.
struct Call {
    std::string peer;
    std::int32_t viewId = 0;
    std::string method;
    std::vector<CallArgument> arguments;

    auto Fields() { return std::tie(peer, viewId, method, arguments); }
};

struct Challenge {
    std::string text;

    auto Fields() { return std::tie(text); }
};

struct Welcome {
    auto Fields() { return std::tie(); }
};

struct RoomList {
    std::vector<RoomInfo> rooms;

    auto Fields() { return std::tie(rooms); }
};

/// The members are in order of arrival; the first is the master client.
struct Joined {
    std::string name;
    std::vector<RoomPlayer> players;

    auto Fields() { return std::tie(name, players); }
};

struct JoinRefused {
    JoinRefusal reason = JoinRefusal::Full;

    auto Fields() { return std::tie(reason); }
};

struct Left {
    auto Fields() { return std::tie(); }
};

struct PlayerEntered {
    RoomPlayer player;

    auto Fields() { return std::tie(player); }
};

struct PlayerLeft {
    std::string userId;

    auto Fields() { return std::tie(userId); }
};

struct PropertiesChanged {
    RoomPlayer player;

    auto Fields() { return std::tie(player); }
};

using ClientMessage = std::variant<Authenticate, JoinLobby, JoinOrCreate, Leave, SetProperties, Call>;
using ServerMessage = std::variant<Challenge, Welcome, RoomList, Joined, JoinRefused, Left, PlayerEntered, PlayerLeft,
                                   PropertiesChanged, Call>;

/// `Message` is `ClientMessage`, `ServerMessage` or `Credentials`.
template <typename Message>
std::string Encode(Message message);

/// Empty unless the bytes are exactly one well-formed message.
template <typename Message>
std::optional<Message> Decode(std::string_view bytes);

/// A room token is the player's secret and the server's public key, joined by this character.
inline constexpr char TokenSeparator = '.';

}  // namespace platform::room
