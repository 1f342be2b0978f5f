#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/protocol/room_messages.h"
#include "server/lobby_scenes.h"

namespace server {

/// The rules of the rooms: who sits where and who hears what. It sees only authenticated players and no sockets.
class Lobby {
public:
    /// Delivers an encoded `ServerMessage` to a player.
    using Sender = std::function<void(const std::string& userId, const std::string& packet)>;

    /// A room list longer than `maxPacketBytes` is cut to what fits, the rooms with seats first, since a newcomer
    /// looks in it for a room to join.
    /// `sendList` delivers the room lists, of which only the latest matters; without it, `send` does.
    explicit Lobby(Sender send, SceneRooms sceneRooms = SceneRooms(), std::size_t maxPacketBytes = SIZE_MAX,
                   Sender sendList = {});

    void Add(const std::string& userId);
    void Remove(const std::string& userId);
    void Handle(const std::string& userId, platform::room::ClientMessage message);

    /// Sends the room list to everyone in the lobby if it has changed, and says whether it had.
    bool PublishChanges();

private:
    struct Member {
        platform::RoomPlayer player;
        std::string room;
        bool inLobby = false;
    };

    struct Room {
        platform::RoomOptions options;
        /// In order of arrival.
        std::vector<std::string> userIds;
    };

    void On(Member& member, const platform::room::Authenticate& repeated);
    void On(Member& member, const platform::room::JoinLobby& request);
    void On(Member& member, const platform::room::JoinOrCreate& request);
    void On(Member& member, const platform::room::Leave& request);
    void On(Member& member, const platform::room::SetProperties& request);
    void On(Member& member, platform::room::Call call);

    std::optional<platform::JoinRefusal> RefusalOf(const Member& member,
                                                   const platform::room::JoinOrCreate& request) const;
    void Unseat(Member& member);
    platform::room::RoomList ListRooms() const;
    void Send(const Member& member, platform::room::ServerMessage message);
    void SendToOthers(const Member& member, platform::room::ServerMessage message);

    Sender _send, _sendList;
    SceneRooms _sceneRooms;
    std::size_t _maxPacketBytes;
    std::unordered_map<std::string, Member> _members;
    std::map<std::string, Room> _rooms;
    bool _listChanged = false;
};

}  // namespace server
