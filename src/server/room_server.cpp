#include "server/room_server.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <unordered_map>

#include "server/lobby.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace platform::room;
using platform::DisconnectCause;
using Time = std::chrono::steady_clock::time_point;

/// A client answers the challenge as soon as it arrives, so this allows for a slow link with a lost packet or two. An
/// unanswered connection holds a slot that a player could use.
constexpr auto AuthenticationLimit = 3s;
constexpr enet_uint32 SilenceLimitMs = 10'000;
/// How long the thread sleeps without traffic: short while resends may be due.
constexpr int BusyPollMs = 20;
constexpr int IdlePollMs = 1000;
constexpr int EventsPerTurn = 256;
constexpr double MessagesPerSecond = 100;
constexpr double MessageBurst = 400;

struct Connection {
    std::string challenge;
    /// Empty until authenticated.
    std::string userId;
    Time opened;
    Time refilled;
    double allowance = MessageBurst;

    bool TakeAllowance(Time now) {
        const double earned = std::chrono::duration<double>(now - refilled).count() * MessagesPerSecond;
        allowance = std::min(MessageBurst, allowance + earned) - 1;
        refilled = now;
        return allowance >= 0;
    }
};

void SendPacket(ENetPeer* peer, const std::string& bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

class UdpRoomServer final : public RoomServer {
public:
    UdpRoomServer(ENetHost* host, Options options)
        : _host(host),
          _options(std::move(options)),
          _lobby([this](const std::string& userId, const std::string& packet) {
              SendPacket(_peersByUser.at(userId), packet);
          }),
          _thread([this] { Run(); }) {}

    ~UdpRoomServer() override {
        _stopping = true;
        eventfd_write(_wakeUp, 1);
        _thread.join();
        for (const auto& [peer, connection] : _connections) {
            enet_peer_disconnect_now(peer, static_cast<enet_uint32>(DisconnectCause::ServerStopped));
        }
        enet_host_destroy(_host);
        ::close(_wakeUp);
    }

private:
    void Run() {
        while (!_stopping) {
            int handled = 0;
            for (ENetEvent event; handled < EventsPerTurn && enet_host_service(_host, &event, 0) > 0; ++handled) {
                Dispatch(event);
            }
            DropSilentStrangers();
            _lobby.PublishChanges();
            enet_host_flush(_host);
            if (handled == EventsPerTurn) continue;
            pollfd waits[] = {{_host->socket, POLLIN, 0}, {_wakeUp, POLLIN, 0}};
            ::poll(waits, 2, _connections.empty() ? IdlePollMs : BusyPollMs);
        }
    }

    void Dispatch(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Greet(event.peer);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Forget(event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Receive(event.peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        }
    }

    void Greet(ENetPeer* peer) {
        Forget(peer);
        const Time now = _options.now();
        const Connection& connection = _connections[peer] = {platform::RandomHex(32), "", now, now};
        enet_peer_timeout(peer, 0, SilenceLimitMs, SilenceLimitMs);
        SendPacket(peer, Encode<ServerMessage>(Challenge{connection.challenge}));
    }

    void Receive(ENetPeer* peer, std::string_view bytes) {
        const auto found = _connections.find(peer);
        if (found == _connections.end()) return;
        Connection& connection = found->second;
        auto message = Decode<ClientMessage>(bytes);
        if (!message || !connection.TakeAllowance(_options.now())) {
            Drop(peer, DisconnectCause::ProtocolViolation);
        } else if (!connection.userId.empty()) {
            _lobby.Handle(connection.userId, std::move(*message));
        } else if (const auto userId = Identify(connection, *message)) {
            Admit(peer, *userId);
        } else {
            Drop(peer, DisconnectCause::AuthenticationFailed);
        }
    }

    std::optional<std::string> Identify(const Connection& connection, const ClientMessage& message) const {
        const auto* request = std::get_if<Authenticate>(&message);
        if (!request) return std::nullopt;
        const auto opened = platform::Unseal(request->sealedCredentials, _options.keys);
        const auto credentials = Decode<Credentials>(opened.value_or(""));
        if (!credentials || credentials->challenge != connection.challenge) return std::nullopt;
        if (!_options.isValidToken(credentials->username, credentials->token)) return std::nullopt;
        return credentials->username;
    }

    void Admit(ENetPeer* peer, const std::string& userId) {
        if (const auto earlier = _peersByUser.find(userId); earlier != _peersByUser.end()) {
            Drop(earlier->second, DisconnectCause::ReplacedByNewConnection);
        }
        _connections.at(peer).userId = userId;
        _peersByUser[userId] = peer;
        _lobby.Add(userId);
    }

    void DropSilentStrangers() {
        const Time now = _options.now();
        if (now < _nextSweep) return;
        _nextSweep = now + 1s;
        std::vector<ENetPeer*> overdue;
        for (const auto& [peer, connection] : _connections) {
            if (connection.userId.empty() && now - connection.opened > AuthenticationLimit) overdue.push_back(peer);
        }
        for (ENetPeer* peer : overdue) Drop(peer, DisconnectCause::AuthenticationFailed);
    }

    void Drop(ENetPeer* peer, DisconnectCause cause) {
        Forget(peer);
        enet_peer_disconnect_now(peer, static_cast<enet_uint32>(cause));
    }

    void Forget(ENetPeer* peer) {
        const auto connection = _connections.extract(peer);
        if (connection.empty() || connection.mapped().userId.empty()) return;
        _lobby.Remove(connection.mapped().userId);
        _peersByUser.erase(connection.mapped().userId);
    }

    ENetHost* _host;
    Options _options;
    std::unordered_map<ENetPeer*, Connection> _connections;
    std::unordered_map<std::string, ENetPeer*> _peersByUser;
    Lobby _lobby;
    Time _nextSweep;
    int _wakeUp = eventfd(0, EFD_CLOEXEC);
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace

std::unique_ptr<RoomServer> RoomServer::Start(Options options) {
    ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(options.port)};
    if (enet_address_set_host(&address, options.address.c_str()) != 0) return nullptr;
    ENetHost* host = enet_host_create(&address, options.maxConnections, 1, 0, 0);
    if (!host) return nullptr;
    host->maximumPacketSize = MaxClientPacketBytes;
    host->maximumWaitingData = 256 * MaxClientPacketBytes;
    // Enforced before a connection takes a slot, so that strangers from one address cannot fill the server.
    if (options.maxConnectionsPerAddress > 0) host->duplicatePeers = options.maxConnectionsPerAddress;
    return std::make_unique<UdpRoomServer>(host, std::move(options));
}

}  // namespace server
