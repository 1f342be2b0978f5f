#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/protocol/room_messages.h"

namespace platform {

/// The room that the local player sits in.
struct Room {
    std::string name;
    /// In order of arrival, the local player among them. The first is the master client.
    std::vector<RoomPlayer> players;

    const RoomPlayer* Find(std::string_view userId) const;
};

struct RemoteCall {
    /// As authenticated by the server, whatever the arguments claim.
    std::string senderId;
    std::int32_t viewId = 0;
    std::string method;
    std::vector<CallArgument> arguments;
};

/// The real-time room service. Its events are raised from `Update` only. A request that does not fit the connection's
/// state does nothing.
class RoomClient {
public:
    /// The most messages that one `Update` takes; the rest wait for the next. Many times what a full room sends in a
    /// frame, and few enough that a frame never waits on them.
    static constexpr int MaxEventsPerUpdate = 64;

    /// Raised after connecting, and again after leaving a room.
    engine::Event<> OnConnectedToMaster;
    /// Always the full list.
    engine::Event<const std::vector<RoomInfo>&> OnRoomList;
    engine::Event<> OnJoinedRoom;
    engine::Event<JoinRefusal> OnJoinRefused;
    /// Also raised, before `OnDisconnected`, when the connection ends inside a room.
    engine::Event<> OnLeftRoom;
    engine::Event<DisconnectCause> OnDisconnected;
    engine::Event<const RoomPlayer&> OnPlayerEntered;
    engine::Event<const RoomPlayer&> OnPlayerLeft;
    engine::Event<const RoomPlayer&> OnPlayerPropertiesChanged;
    engine::Event<const RemoteCall&> OnRemoteCall;

    virtual ~RoomClient() = default;

    /// Sends and receives; called once a frame.
    virtual void Update() = 0;

    /// `token` comes from `BackendClient::GetRoomToken`. Does nothing while connected as the same player.
    virtual void Connect(const std::string& username, const std::string& token) = 0;
    /// Connects with the last credentials, if there are any.
    virtual void Reconnect() = 0;
    virtual void Disconnect() = 0;

    /// True from `Connect` until the connection ends.
    virtual bool IsConnected() const = 0;
    /// Admitted by the server, and neither joining nor leaving a room.
    virtual bool IsConnectedAndReady() const = 0;
    /// Joined, and not yet asked to leave.
    virtual bool InRoom() const = 0;
    /// Null outside a room.
    virtual const Room* CurrentRoom() const = 0;
    virtual const std::string& UserId() const = 0;

    /// Enters the lobby, or asks for the room list again.
    virtual void JoinLobby() = 0;
    virtual void JoinOrCreateRoom(const std::string& name, const RoomOptions& options) = 0;
    /// False when there is no room to leave, in which case `OnLeftRoom` will not follow.
    virtual bool LeaveRoom() = 0;

    /// Merged into what the local player has published so far.
    virtual void SetProperties(const std::vector<RoomProperty>& properties) = 0;
    /// Reliable and in order, to one player or, when `receiverId` is empty, to all others.
    virtual void Call(const std::string& receiverId, std::int32_t viewId, const std::string& method,
                      std::vector<CallArgument> arguments) = 0;
};

}  // namespace platform
