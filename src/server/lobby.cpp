/*
 * Keeps the players and the rooms in two maps and turns each client message, dispatched by its
 * type in Handle, into packets for those it concerns. A seat is recorded twice, in the member's
 * room name and in the room's list of ids, and the two must change together. Joining and unseating
 * only mark the room list as changed; the lobby hears of it at the next PublishChanges. Add must
 * come before Handle or Remove for the same player, since their lookups throw for an unknown id.
 */
#include "server/lobby.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace server {

using namespace platform::room;
using platform::JoinRefusal;
using platform::RoomInfo;

Lobby::Lobby(Sender send, SceneRooms sceneRooms, std::size_t maxPacketBytes, Sender sendList)
    : _send(std::move(send)),
      _sendList(sendList ? std::move(sendList) : _send),
      _sceneRooms(std::move(sceneRooms)),
      _maxPacketBytes(maxPacketBytes) {}

void Lobby::Add(const std::string& userId) {
    Member& member = _members[userId];
    member.player.userId = userId;
    Send(member, Welcome{});
}

void Lobby::Remove(const std::string& userId) {
    Unseat(_members.at(userId));
    _members.erase(userId);
}

void Lobby::Handle(const std::string& userId, ClientMessage message) {
    std::visit([&](auto& request) { On(_members.at(userId), std::move(request)); }, message);
}

bool Lobby::PublishChanges() {
    // Clears the mark as it reads it, so several joins and leaves between two calls cost one list.
    if (!std::exchange(_listChanged, false)) return false;
    const std::string packet = Encode<ServerMessage>(ListRooms());
    for (const auto& [userId, member] : _members) {
        if (member.inLobby) _sendList(userId, packet);
    }
    return true;
}

void Lobby::On(Member&, const Authenticate&) {}

void Lobby::On(Member& member, const JoinLobby&) {
    if (!member.room.empty()) return;
    member.inLobby = true;
    _sendList(member.player.userId, Encode<ServerMessage>(ListRooms()));
}

void Lobby::On(Member& member, const JoinOrCreate& request) {
    if (const auto refusal = RefusalOf(member, request)) {
        Send(member, JoinRefused{*refusal});
        return;
    }
    const auto [entry, created] = _rooms.try_emplace(request.name);
    Room& room = entry->second;
    // Only the player who creates the room shapes its options; those sent by later joiners are
    // ignored.
    if (created) room.options = _sceneRooms.OptionsOf(request.name, request.options);
    room.userIds.push_back(member.player.userId);
    member.room = request.name;
    member.inLobby = false;
    _listChanged = true;

    Joined joined{request.name, {}};
    for (const std::string& userId : room.userIds) joined.players.push_back(_members.at(userId).player);
    Send(member, std::move(joined));
    SendToOthers(member, PlayerEntered{member.player});
}

void Lobby::On(Member& member, const Leave&) {
    // Does nothing for a player without a room, who is still answered with Left. Leaving does not
    // set inLobby, so room lists resume only after JoinLobby.
    Unseat(member);
    Send(member, Left{});
}

void Lobby::On(Member& member, const SetProperties& request) {
    member.player.Merge(request.properties);
    if (member.room.empty()) return;
    Send(member, PropertiesChanged{member.player});
    SendToOthers(member, PropertiesChanged{member.player});
}

void Lobby::On(Member& member, Call call) {
    if (member.room.empty()) return;
    // The peer names the receiver on the way in and the sender on the way out: a call from A with
    // peer B reaches B with peer A.
    const std::string receiverId = std::exchange(call.peer, member.player.userId);
    if (receiverId.empty()) {
        SendToOthers(member, std::move(call));
        return;
    }
    const auto receiver = _members.find(receiverId);
    if (receiver != _members.end() && &receiver->second != &member && receiver->second.room == member.room) {
        Send(receiver->second, std::move(call));
    }
}

std::optional<JoinRefusal> Lobby::RefusalOf(const Member& member, const JoinOrCreate& request) const {
    if (!member.room.empty()) return JoinRefusal::AlreadyInRoom;
    if (request.name.empty() || request.name.size() > MaxNameBytes ||
        !std::ranges::all_of(request.name, [](unsigned char c) { return std::isgraph(c) != 0; })) {
        return JoinRefusal::BadName;
    }
    const auto found = _rooms.find(request.name);
    if (found == _rooms.end()) return std::nullopt;
    const Room& room = found->second;
    if (!room.options.open) return JoinRefusal::Closed;
    if (std::ssize(room.userIds) >= room.options.maxPlayers) return JoinRefusal::Full;
    return std::nullopt;
}

void Lobby::Unseat(Member& member) {
    if (member.room.empty()) return;
    // Goes first, because SendToOthers finds the room through member.room, which is erased and
    // cleared below.
    SendToOthers(member, PlayerLeft{member.player.userId});
    Room& room = _rooms.at(member.room);
    std::erase(room.userIds, member.player.userId);
    if (room.userIds.empty()) _rooms.erase(member.room);
    member.room.clear();
    _listChanged = true;
}

RoomList Lobby::ListRooms() const {
    RoomList list;
    for (const auto& [name, room] : _rooms) {
        if (!room.options.visible) continue;
        list.rooms.push_back({name, static_cast<std::int32_t>(room.userIds.size()), room.options.maxPlayers});
    }
    std::ranges::stable_partition(list.rooms, [](const RoomInfo& room) { return room.playerCount < room.maxPlayers; });
    // Each room adds what it takes on its own to the list's bytes.
    std::size_t size = Encode<ServerMessage>(RoomList{}).size();
    // With an empty list of 4 bytes, rooms of 20 each and a limit of 50, the size runs 24, 44, 64,
    // so two rooms stay. Everything from the first that overflows is cut, even a smaller room
    // behind it.
    const std::size_t empty = size;
    const auto fits = std::ranges::find_if(list.rooms, [&](const RoomInfo& room) {
        size += Encode<ServerMessage>(RoomList{{room}}).size() - empty;
        return size > _maxPacketBytes;
    });
    list.rooms.erase(fits, list.rooms.end());
    return list;
}

void Lobby::Send(const Member& member, ServerMessage message) {
    _send(member.player.userId, Encode(std::move(message)));
}

void Lobby::SendToOthers(const Member& member, ServerMessage message) {
    const std::string packet = Encode(std::move(message));
    for (const std::string& userId : _rooms.at(member.room).userIds) {
        if (userId != member.player.userId) _send(userId, packet);
    }
}

}  // namespace server
