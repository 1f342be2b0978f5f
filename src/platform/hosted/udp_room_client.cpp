/*
 * Keeps one ENet connection to a room server and turns its messages into room state and events.
 * The owner has to call Update regularly: it collects the finished address lookup, dials,
 * dispatches incoming messages and tears down a connection that has ended. A connection goes from
 * Connecting to OnMaster once the server's challenge is answered and Welcome arrives, then through
 * Joining, InRoom and Leaving back to OnMaster. Whatever ends it merely records a cause in
 * _ending, and End does the closing and raises the events.
 */
#include "platform/hosted/udp_room_client.h"

#include <enet/enet.h>
#include <netinet/in.h>

#include <algorithm>
#include <future>
#include <optional>

#include "platform/hosted/name_lookup.h"
#include "platform/protocol/secrets.h"

namespace platform {
namespace {

using namespace room;

constexpr std::chrono::seconds LookupLimit{5};
constexpr enet_uint32 SilenceLimitMs = 8000;

class UdpRoomClient final : public RoomClient {
public:
    explicit UdpRoomClient(ServerAddress server) : _server(std::move(server)) {}

    ~UdpRoomClient() override {
        // A future from std::async waits for its task when destroyed, so the flag makes a running
        // lookup give up first.
        _destroyed = true;
        CloseSocket();
    }

    void Update() override {
        // A loopback lookup is deferred rather than timed out, so it passes this test and runs
        // inside get(). That call also empties the future, so each lookup dials once.
        if (_lookup.valid() && _lookup.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            Dial(_lookup.get());
        }
        // What is left waits for the next frame: a server may send faster than a frame can take it.
        int handled = 0;
        for (ENetEvent event;
             _host && !_ending && handled < MaxEventsPerUpdate && enet_host_service(_host, &event, 0) > 0; ++handled)
            Dispatch(event);
        if (_ending) End();
    }

    void Connect(const std::string& username, const std::string& token) override {
        if (IsConnected() && username != _username) {
            Disconnect();
            // Disconnect clears this flag, so it has to be set afterwards. The Reconnect below
            // then does nothing, as the old connection still counts as connected, and End starts
            // the new one under the new name.
            _reconnectAfterEnd = true;
        }
        _username = username;
        _token = token;
        Reconnect();
    }

    void Reconnect() override {
        if (IsConnected() || _username.empty()) return;
        _state = State::Connecting;
        _lookup = std::async(IsLoopback(_server.host) ? std::launch::deferred : std::launch::async,
                             [this] { return LookUp(_server.host, _server.port, AF_INET, LookupLimit, _destroyed); });
    }

    void Disconnect() override {
        _reconnectAfterEnd = false;
        // The teardown is left to Update because a handler may call this while an ENet event is
        // still being dispatched.
        if (IsConnected()) _ending = DisconnectCause::ByClient;
    }

    bool IsConnected() const override { return _state != State::Offline; }
    bool IsConnectedAndReady() const override { return _state == State::OnMaster || _state == State::InRoom; }
    bool InRoom() const override { return _state == State::InRoom; }
    const Room* CurrentRoom() const override { return _room ? &*_room : nullptr; }
    const std::string& UserId() const override { return _username; }

    void JoinLobby() override {
        if (_state == State::OnMaster) Send(room::JoinLobby{});
    }

    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options) override {
        // A request made from inside a room is still sent, but the state and seat count stay those
        // of the current room.
        if (!IsConnectedAndReady() || !Send(JoinOrCreate{name, options}) || InRoom()) return;
        _state = State::Joining;
        // Zero or less means no limit of the game's own, so MaxPlayers applies; a larger request
        // is cut down to it.
        _seats = options.maxPlayers > 0 ? std::min(options.maxPlayers, MaxPlayers) : MaxPlayers;
    }

    bool LeaveRoom() override {
        if (!InRoom()) return false;
        // InRoom turns false at once, so later room events are ignored, while _room itself is kept
        // until the server answers with Left.
        _state = State::Leaving;
        Send(Leave{});
        return true;
    }

    void SetProperties(const std::vector<RoomProperty>& properties) override {
        if (IsConnected() && _state != State::Connecting) Send(room::SetProperties{properties});
    }

    void Call(const std::string& receiverId, std::int32_t viewId, const std::string& method,
              std::vector<CallArgument> arguments) override {
        if (InRoom()) Send(room::Call{receiverId, viewId, method, std::move(arguments)});
    }

private:
    enum class State { Offline, Connecting, OnMaster, Joining, InRoom, Leaving };

    void Dial(const std::variant<SocketAddress, LookupFailure>& found) {
        const auto* address = std::get_if<SocketAddress>(&found);
        // A client host with one peer, one channel and no bandwidth limits. A failed lookup, host
        // or peer all end up as ConnectionLost below.
        _host = address ? enet_host_create(nullptr, 1, 1, 0, 0) : nullptr;
        if (_host) {
            _host->maximumPacketSize = MaxServerPacketBytes;
            // The cast holds because Reconnect asks for AF_INET only. ENet wants the address in
            // network order, as sin_addr has it, but the port in host order.
            const ENetAddress target{reinterpret_cast<const sockaddr_in&>(address->storage).sin_addr.s_addr,
                                     static_cast<enet_uint16>(_server.port)};
            _peer = enet_host_connect(_host, &target, 1, 0);
        }
        if (_peer) {
            // Zero keeps ENet's default retry limit. With the minimum and maximum equal, a peer
            // that stops acknowledging is dropped after 8 seconds, however many retries were made.
            enet_peer_timeout(_peer, 0, SilenceLimitMs, SilenceLimitMs);
        } else {
            _ending = DisconnectCause::ConnectionLost;
        }
    }

    void Dispatch(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) _ending = static_cast<DisconnectCause>(event.data);
        if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
        auto message =
            Decode<ServerMessage>({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
        // The packet is freed before the handler runs, so a decoded message must not point into
        // its data. Messages that fail to decode are dropped.
        enet_packet_destroy(event.packet);
        if (message) std::visit([this](auto& received) { On(received); }, *message);
    }

    void On(const Challenge& challenge) {
        // The text before the separator goes into the credentials with the challenge, and the text
        // after it is what they are sealed with.
        const std::size_t separator = _token.find(TokenSeparator);
        const Credentials credentials{_username, _token.substr(0, separator), challenge.text};
        const auto sealed = Seal(Encode(credentials), std::string_view(_token).substr(separator + 1));
        if (!sealed || !Send(Authenticate{*sealed})) _ending = DisconnectCause::AuthenticationFailed;
    }

    void On(const Welcome&) {
        _state = State::OnMaster;
        OnConnectedToMaster.Raise();
    }

    void On(const RoomList& list) { OnRoomList.Raise(list.rooms); }

    void On(const Joined& joined) {
        _room = Room{joined.name, {}};
        // Whom the server names twice, or past the seats, is no member; the local player always is.
        for (const RoomPlayer& player : joined.players) {
            const bool local = player.userId == _username;
            // One seat is held back until the local player is listed. With 4 seats and the local
            // player fifth in the list, the first three get in, the fourth finds 3 < 3 false, and
            // the local player takes the last seat.
            const bool room = std::ssize(_room->players) < _seats - (_room->Find(_username) ? 0 : 1);
            if (!_room->Find(player.userId) && (local || room)) _room->players.push_back(player);
        }
        _state = State::InRoom;
        OnJoinedRoom.Raise();
    }

    void On(const JoinRefused& refused) {
        // A refusal that arrives while already in a room leaves that room as it is.
        if (_state == State::Joining) _state = State::OnMaster;
        OnJoinRefused.Raise(refused.reason);
    }

    void On(const Left&) {
        _room.reset();
        _state = State::OnMaster;
        OnLeftRoom.Raise();
        // Being out of a room means being on the master again, so listeners get the same signal as
        // after Welcome.
        OnConnectedToMaster.Raise();
    }

    void On(const PlayerEntered& entered) {
        if (!InRoom() || _room->Find(entered.player.userId) || std::ssize(_room->players) >= _seats) return;
        _room->players.push_back(entered.player);
        OnPlayerEntered.Raise(entered.player);
    }

    void On(const PlayerLeft& left) {
        const RoomPlayer* member = InRoom() ? _room->Find(left.userId) : nullptr;
        if (!member) return;
        // The member points into the vector that is about to shrink, so a copy is taken for the
        // event. Handlers already see the room without the player.
        const RoomPlayer player = *member;
        std::erase_if(_room->players, [&](const RoomPlayer& other) { return other.userId == left.userId; });
        OnPlayerLeft.Raise(player);
    }

    void On(const PropertiesChanged& changed) {
        if (!InRoom()) return;
        const auto member = std::ranges::find(_room->players, changed.player.userId, &RoomPlayer::userId);
        if (member == _room->players.end()) return;
        *member = changed.player;
        OnPlayerPropertiesChanged.Raise(changed.player);
    }

    void On(const room::Call& call) {
        if (InRoom()) OnRemoteCall.Raise(RemoteCall{call.peer, call.viewId, call.method, call.arguments});
    }

    bool Send(ClientMessage message) {
        const std::string bytes = Encode(std::move(message));
        if (!_peer || _ending || bytes.size() > MaxClientPacketBytes) return false;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!packet) return false;
        // ENet takes ownership of the packet only when the send succeeds; otherwise it has to be
        // destroyed here.
        if (enet_peer_send(_peer, 0, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        // Without the flush the packet would wait for the next enet_host_service call in Update.
        enet_host_flush(_host);
        return true;
    }

    // Requires _ending to hold a value. Everything is reset before the first event is raised, so a
    // handler may connect again right away. A room still held while Leaving counts as left here,
    // because its Left message will not come.
    void End() {
        const DisconnectCause cause = *std::exchange(_ending, std::nullopt);
        const bool wasInRoom = std::exchange(_room, std::nullopt).has_value();
        CloseSocket();
        _lookup = {};
        _state = State::Offline;
        if (wasInRoom) OnLeftRoom.Raise();
        OnDisconnected.Raise(cause);
        if (std::exchange(_reconnectAfterEnd, false)) Reconnect();
    }

    void CloseSocket() {
        // The peer lives in the host's memory, so it goes first. This call sends the notice
        // immediately and produces no disconnect event.
        if (_peer) enet_peer_disconnect_now(std::exchange(_peer, nullptr), 0);
        if (_host) enet_host_destroy(std::exchange(_host, nullptr));
    }

    ServerAddress _server;
    std::string _username;
    std::string _token;
    State _state = State::Offline;
    std::optional<Room> _room;
    /// What the room that is joined seats, as the game asked for it.
    std::int32_t _seats = MaxPlayers;
    /// Set once the connection is over; reported by the next `Update`.
    std::optional<DisconnectCause> _ending;
    bool _reconnectAfterEnd = false;
    ENetHost* _host = nullptr;
    ENetPeer* _peer = nullptr;
    std::atomic<bool> _destroyed = false;
    // Declared last so that it is destroyed first: its task reads _server and _destroyed through
    // this.
    std::future<std::variant<SocketAddress, LookupFailure>> _lookup;
};

}  // namespace

std::unique_ptr<RoomClient> MakeUdpRoomClient(ServerAddress server) {
    return std::make_unique<UdpRoomClient>(std::move(server));
}

}  // namespace platform
