#include "server/room_server.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <unordered_map>

#include "server/lobby.h"
#include "server/room_server_checks.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace platform::room;
using platform::DisconnectCause;
using Time = std::chrono::steady_clock::time_point;

/// A client answers the challenge as soon as it arrives, so this allows for a slow link with a lost packet or two. An
/// unanswered connection holds a slot that a player could use.
constexpr auto AuthenticationLimit = 3s;
/// The same for the transport's own handshake, which an address that does not answer, or a forged one, never
/// finishes. Left to the transport, it would hold its entry of the table for about half a minute.
constexpr auto HandshakeLimit = 3s;
/// Reading every entry of the table costs more than each turn should.
constexpr auto HandshakeWalkInterval = 100ms;
/// A stranger holds an entry for a few seconds at most, so that this many entries for each player leave room for a
/// burst of handshakes. The transport takes no more than its highest peer id.
constexpr std::size_t EntriesPerPlayer = 4;
/// How often the tokens of the players in are checked again, so that a log-out, or a password recovery made by the
/// operator's command in another process, shuts their connections out.
constexpr auto RecheckInterval = 2s;
constexpr auto SweepInterval = 1s;
constexpr enet_uint32 SilenceLimitMs = 10'000;
/// How long the thread sleeps without traffic: short while resends may be due.
constexpr int BusyPollMs = 20;
constexpr int IdlePollMs = 1000;
constexpr int EventsPerTurn = 256;
constexpr double MessagesPerSecond = 100;
constexpr double MessageBurst = 400;

/// Messages that may still be sent, refilled as time passes. An account spends one across all its connections, so
/// that reconnecting does not start it afresh.
struct Allowance {
    double left = MessageBurst;
    Time refilled;

    double Left(Time now) const {
        return std::min(MessageBurst, left + std::chrono::duration<double>(now - refilled).count() * MessagesPerSecond);
    }

    bool Take(Time now) {
        left = Left(now) - 1;
        refilled = now;
        return left >= 0;
    }
};

struct Connection {
    std::uint64_t serial = 0;
    std::string challenge;
    Time opened;
    /// Spent before the admission; after it, the account's is.
    Allowance allowance;
    /// Whom the credentials name, and their token, which is checked again while the player is in.
    std::string claimedId;
    std::string token;
    /// The credentials are being checked.
    bool checking = false;
    /// Empty until admitted.
    std::string userId;
};

/// What the walk over the transport's table last saw of an entry that is in a handshake.
struct Handshake {
    bool seen = false;
    enet_uint32 connectId = 0;
    Time since;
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
          _lobby([this](const std::string& userId,
                        const std::string& packet) { SendPacket(_peersByUser.at(userId), packet); },
                 _options.sceneRooms),
          _handshakeTable(host->peerCount) {
        _checks.emplace(_options.isValidToken, [this] { eventfd_write(_wakeUp, 1); });
        _thread = std::thread([this] { Run(); });
    }

    ~UdpRoomServer() override {
        _stopping = true;
        eventfd_write(_wakeUp, 1);
        _thread.join();
        _checks.reset();  // Before the descriptor that it wakes us with is closed.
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
            TakeAnswers();
            Sweep();
            ResetStalledHandshakes();
            _lobby.PublishChanges();
            enet_host_flush(_host);
            if (handled == EventsPerTurn) continue;
            pollfd waits[] = {{_host->socket, POLLIN, 0}, {_wakeUp, POLLIN, 0}};
            const bool idle = _connections.empty() && _handshakes == 0;
            ::poll(waits, 2, idle ? IdlePollMs : BusyPollMs);
            eventfd_t wakeUps = 0;
            if (waits[1].revents & POLLIN) eventfd_read(_wakeUp, &wakeUps);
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
        Connection& connection = _connections[peer];
        connection.serial = ++_lastSerial;
        connection.challenge = platform::RandomHex(32);
        connection.opened = connection.allowance.refilled = now;
        _peersBySerial[connection.serial] = peer;
        enet_peer_timeout(peer, 0, SilenceLimitMs, SilenceLimitMs);
        SendPacket(peer, Encode<ServerMessage>(Challenge{connection.challenge}));
    }

    void Receive(ENetPeer* peer, std::string_view bytes) {
        const auto found = _connections.find(peer);
        if (found == _connections.end()) return;
        Connection& connection = found->second;
        auto message = Decode<ClientMessage>(bytes);
        Allowance& allowance = connection.userId.empty() ? connection.allowance : _allowances[connection.userId];
        if (!message || !allowance.Take(_options.now())) {
            Drop(peer, DisconnectCause::ProtocolViolation);
        } else if (!connection.userId.empty()) {
            _lobby.Handle(connection.userId, std::move(*message));
        } else if (connection.checking) {
            // Nothing counts until the credentials have been checked.
        } else if (auto credentials = Open(connection, *message)) {
            connection.claimedId = std::move(credentials->username);
            connection.token = std::move(credentials->token);
            connection.checking = true;
            _checks->Ask({connection.serial, connection.claimedId, connection.token, false});
        } else {
            Drop(peer, DisconnectCause::AuthenticationFailed);
        }
    }

    std::optional<Credentials> Open(const Connection& connection, const ClientMessage& message) const {
        const auto* request = std::get_if<Authenticate>(&message);
        if (!request) return std::nullopt;
        const auto opened = platform::Unseal(request->sealedCredentials, _options.keys);
        auto credentials = Decode<Credentials>(opened.value_or(""));
        if (!credentials || credentials->challenge != connection.challenge) return std::nullopt;
        return credentials;
    }

    void TakeAnswers() {
        for (const RoomTokenChecks::Answer& answer : _checks->TakeAnswers()) {
            if (answer.recheck) --_rechecksAsked;
            const auto found = _peersBySerial.find(answer.serial);
            if (found == _peersBySerial.end()) continue;
            ENetPeer* peer = found->second;
            const Connection& connection = _connections.at(peer);
            if (answer.recheck) {
                if (!answer.valid && !connection.userId.empty()) Drop(peer, DisconnectCause::AuthenticationFailed);
            } else if (connection.checking) {
                if (answer.valid) {
                    Admit(peer);
                } else {
                    Drop(peer, DisconnectCause::AuthenticationFailed);
                }
            }
        }
    }

    void Admit(ENetPeer* peer) {
        Connection& connection = _connections.at(peer);
        connection.checking = false;
        const std::string userId = connection.claimedId;
        const auto earlier = _peersByUser.find(userId);
        if (earlier == _peersByUser.end() && _peersByUser.size() >= _options.maxConnections) {
            return Drop(peer, DisconnectCause::ServerFull);
        }
        // Coming in counts as a message of the account, so that reconnecting again and again is held to the limit too.
        if (!_allowances[userId].Take(_options.now())) return Drop(peer, DisconnectCause::ProtocolViolation);
        if (earlier != _peersByUser.end()) Drop(earlier->second, DisconnectCause::ReplacedByNewConnection);
        connection.userId = userId;
        _peersByUser[userId] = peer;
        _lobby.Add(userId);
    }

    void Sweep() {
        const Time now = _options.now();
        if (now < _nextSweep) return;
        _nextSweep = now + SweepInterval;
        std::vector<ENetPeer*> overdue;
        for (const auto& [peer, connection] : _connections) {
            if (connection.userId.empty() && now - connection.opened > AuthenticationLimit) overdue.push_back(peer);
        }
        for (ENetPeer* peer : overdue) Drop(peer, DisconnectCause::AuthenticationFailed);
        std::erase_if(_allowances, [&](const auto& entry) {
            return !_peersByUser.contains(entry.first) && entry.second.Left(now) >= MessageBurst;
        });
        // A round starts once the last is answered, so that the questions cannot pile up.
        if (now < _nextRecheck || _rechecksAsked > 0) return;
        _nextRecheck = now + RecheckInterval;
        for (const auto& [peer, connection] : _connections) {
            if (connection.userId.empty()) continue;
            _checks->Ask({connection.serial, connection.userId, connection.token, true});
            ++_rechecksAsked;
        }
    }

    /// The transport tells nothing of a handshake until it is finished, so its table is read directly.
    void ResetStalledHandshakes() {
        const auto wall = std::chrono::steady_clock::now();
        if (wall < _nextWalk) return;
        _nextWalk = wall + HandshakeWalkInterval;
        const Time now = _options.now();
        _handshakes = 0;
        for (std::size_t i = 0; i < _host->peerCount; ++i) {
            ENetPeer& peer = _host->peers[i];
            Handshake& handshake = _handshakeTable[i];
            if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
                peer.state != ENET_PEER_STATE_CONNECTION_PENDING) {
                handshake.seen = false;
            } else if (!handshake.seen || handshake.connectId != peer.connectID) {
                handshake = {true, peer.connectID, now};
                ++_handshakes;
            } else if (now - handshake.since > HandshakeLimit) {
                enet_peer_reset(&peer);  // Silently, since the address may be forged.
                handshake.seen = false;
            } else {
                ++_handshakes;
            }
        }
    }

    void Drop(ENetPeer* peer, DisconnectCause cause) {
        Forget(peer);
        enet_peer_disconnect_now(peer, static_cast<enet_uint32>(cause));
    }

    void Forget(ENetPeer* peer) {
        const auto connection = _connections.extract(peer);
        if (connection.empty()) return;
        _peersBySerial.erase(connection.mapped().serial);
        const std::string& userId = connection.mapped().userId;
        if (userId.empty()) return;
        _lobby.Remove(userId);
        _peersByUser.erase(userId);
    }

    ENetHost* _host;
    Options _options;
    int _wakeUp = eventfd(0, EFD_CLOEXEC);
    std::unordered_map<ENetPeer*, Connection> _connections;
    std::unordered_map<std::uint64_t, ENetPeer*> _peersBySerial;
    std::unordered_map<std::string, ENetPeer*> _peersByUser;
    /// Of the accounts that are in, and of those that left recently with some of it spent.
    std::unordered_map<std::string, Allowance> _allowances;
    Lobby _lobby;
    /// By the entry's index in the transport's table.
    std::vector<Handshake> _handshakeTable;
    std::size_t _handshakes = 0;
    std::uint64_t _lastSerial = 0;
    int _rechecksAsked = 0;
    Time _nextSweep, _nextRecheck;
    std::chrono::steady_clock::time_point _nextWalk;
    std::optional<RoomTokenChecks> _checks;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace

std::unique_ptr<RoomServer> RoomServer::Start(Options options) {
    ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(options.port)};
    if (enet_address_set_host(&address, options.address.c_str()) != 0) return nullptr;
    const std::size_t entries =
        std::min<std::size_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID, options.maxConnections * EntriesPerPlayer);
    ENetHost* host = enet_host_create(&address, entries, 1, 0, 0);
    if (!host) return nullptr;
    host->maximumPacketSize = MaxClientPacketBytes;
    host->maximumWaitingData = 256 * MaxClientPacketBytes;
    // Enforced before a connection takes a slot, so that strangers from one address cannot fill the server.
    if (options.maxConnectionsPerAddress > 0) host->duplicatePeers = options.maxConnectionsPerAddress;
    return std::make_unique<UdpRoomServer>(host, std::move(options));
}

}  // namespace server
