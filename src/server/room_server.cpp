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
#include "server/room_failures.h"
#include "server/room_handshakes.h"
#include "server/room_server_checks.h"
#include "server/room_transport.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace platform::room;
using platform::DisconnectCause;
using Time = std::chrono::steady_clock::time_point;

/// How long the thread sleeps without traffic: short while resends may be due.
constexpr int BusyPollMs = 20;
constexpr int IdlePollMs = 1000;
constexpr int EventsPerTurn = 256;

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
    /// Where it comes from, in network order, which its failed authentications count against.
    std::uint32_t address = 0;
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
    /// It has left more unacknowledged than it may, and is dropped once the lobby is done with it.
    bool overdrawn = false;
    /// The latest room list, held while the member has much unacknowledged: the next replaces it.
    std::string heldList;
};

class UdpRoomServer final : public RoomServer {
public:
    UdpRoomServer(std::unique_ptr<RoomTransport> transport, Options options)
        : _transport(std::move(transport)),
          _host(_transport->Host()),
          _options(std::move(options)),
          _lobby(
              [this](const std::string& userId, const std::string& packet) { Send(_peersByUser.at(userId), packet); },
              _options.sceneRooms, _options.limits.sendBytes,
              [this](const std::string& userId, const std::string& packet) {
                  SendList(_peersByUser.at(userId), packet);
              }),
          _handshakeSweep(_host, HandshakeLimit, HandshakeWalkInterval,
                          [this](ENetPeer* peer) { _transport->Reset(peer); }),
          _failures(_options.limits.freeFailures, _options.limits.failureRefillSeconds) {
        _transport->SetRefusal([this](std::uint32_t address) { return _failures.Refuses(address, _options.now()); });
        _checks.emplace(
            _options.isValidToken, [this] { eventfd_write(_wakeUp, 1); },
            [this](const std::string& sealed, const std::string& challenge) { return Open(sealed, challenge); });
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
        _transport.reset();
        ::close(_wakeUp);
    }

    int Port() const override { return _transport->Port(); }

private:
    void Run() {
        while (!_stopping) {
            _transport->SetNow(_options.now());
            int handled = 0;
            for (ENetEvent event; handled < EventsPerTurn && _transport->Service(&event) > 0; ++handled) {
                Dispatch(event);
                DropOverdrawn();
            }
            for (ENetPeer* peer : _transport->TakeOffenders()) {
                // No transport of the game's sends so much, so coming in again is held back like failing to.
                _failures.Fail(peer->address.host, _options.now());
                if (peer->state == ENET_PEER_STATE_CONNECTED) {
                    Drop(peer, DisconnectCause::ProtocolViolation);
                } else {
                    Forget(peer);
                    _transport->Reset(peer);
                }
            }
            TakeAnswers();
            Sweep();
            _handshakes = _handshakeSweep.Sweep(_options.now(), _transport->TakeHandshakesBegun());
            PublishList();
            SendHeldLists();
            DropOverdrawn();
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
            _transport->Release(event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Receive(event.peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        }
    }

    void Greet(ENetPeer* peer) {
        Forget(peer);
        const Time now = _options.now();
        if (_failures.Refuses(peer->address.host, now)) {
            return _transport->Disconnect(peer, static_cast<enet_uint32>(DisconnectCause::AuthenticationFailed));
        }
        Connection& connection = _connections[peer];
        connection.serial = ++_lastSerial;
        connection.challenge = platform::RandomHex(32);
        connection.address = peer->address.host;
        connection.opened = connection.allowance.refilled = now;
        _peersBySerial[connection.serial] = peer;
        enet_peer_timeout(peer, 0, SilenceLimitMs, SilenceLimitMs);
        Send(peer, Encode<ServerMessage>(Challenge{connection.challenge}));
    }

    /// Lobby members hear of changes to the list at a bounded rate, however fast the rooms change.
    void PublishList() {
        const Time now = _options.now();
        if (now >= _nextList && _lobby.PublishChanges()) {
            _nextList = now + std::chrono::milliseconds(_options.limits.listIntervalMs);
        }
    }

    /// Sends, unless the peer is already to be dropped for what it has left unacknowledged.
    void Send(ENetPeer* peer, const std::string& packet) {
        Connection& connection = _connections.at(peer);
        if (connection.overdrawn) return;
        _transport->Send(peer, packet);
        const RoomLimits& limits = _options.limits;
        if (limits.Overdrawn(_transport->Unacknowledged(peer))) Overdraw(connection);
        if (limits.ServerOverdrawn(_transport->Unacknowledged())) {
            // What those already to be dropped hold goes with them.
            Waiting left = _transport->Unacknowledged();
            for (const std::uint64_t serial : _overdrawn) {
                const auto found = _peersBySerial.find(serial);
                if (found == _peersBySerial.end()) continue;
                left.messages -= _transport->Unacknowledged(found->second).messages;
                left.bytes -= _transport->Unacknowledged(found->second).bytes;
            }
            if (limits.ServerOverdrawn(left)) OverdrawHeaviest(left.messages > limits.serverUnacknowledgedMessages);
        }
    }

    void Overdraw(Connection& connection) {
        connection.overdrawn = true;
        _overdrawn.push_back(connection.serial);
    }

    /// The member with the most messages, or bytes, waiting.
    void OverdrawHeaviest(bool byMessages) {
        std::pair<std::size_t, ENetPeer*> heaviest{0, nullptr};
        for (const auto& [peer, connection] : _connections) {
            if (connection.overdrawn) continue;
            const Waiting waiting = _transport->Unacknowledged(peer);
            heaviest = std::max(heaviest, std::pair{byMessages ? waiting.messages : waiting.bytes, peer});
        }
        if (heaviest.second) Overdraw(_connections.at(heaviest.second));
    }

    /// A room list goes to a member in the lobby only once it has taken in most of what it was sent, so that lists that
    /// change faster than a slow link carries them cost it only the latest, and never its connection. Other messages
    /// go before it, and a list asked for takes its place.
    void SendList(ENetPeer* peer, const std::string& packet) {
        Connection& connection = _connections.at(peer);
        if (!HoldsLists(peer)) return Send(peer, packet);
        if (connection.heldList.empty()) _holdingLists.push_back(connection.serial);
        connection.heldList = packet;
    }

    void SendHeldLists() {
        std::erase_if(_holdingLists, [&](std::uint64_t serial) {
            const auto found = _peersBySerial.find(serial);
            if (found == _peersBySerial.end()) return true;
            Connection& connection = _connections.at(found->second);
            if (connection.heldList.empty()) return true;
            if (HoldsLists(found->second)) return false;
            Send(found->second, std::exchange(connection.heldList, {}));
            return true;
        });
    }

    bool HoldsLists(const ENetPeer* peer) const { return _options.limits.HoldsLists(_transport->Unacknowledged(peer)); }

    /// Outside the lobby's calls, which may be sending to each member in turn.
    void DropOverdrawn() {
        for (const std::uint64_t serial : std::exchange(_overdrawn, {})) {
            const auto found = _peersBySerial.find(serial);
            if (found != _peersBySerial.end()) Drop(found->second, DisconnectCause::ConnectionLost);
        }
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
        } else if (_failures.Refuses(connection.address, _options.now())) {
            Drop(peer, DisconnectCause::AuthenticationFailed);
        } else if (auto* request = std::get_if<Authenticate>(&*message);
                   request && !request->sealedCredentials.empty()) {
            connection.checking = true;
            _checks->Ask(
                {connection.serial, "", "", false, std::move(request->sealedCredentials), connection.challenge});
        } else {
            _failures.Fail(connection.address, _options.now());
            Drop(peer, DisconnectCause::AuthenticationFailed);
        }
    }

    /// On the checks' thread.
    std::optional<RoomTokenChecks::Opened> Open(const std::string& sealed, const std::string& challenge) const {
        const auto opened = platform::Unseal(sealed, _options.keys);
        auto credentials = Decode<Credentials>(opened.value_or(""));
        if (!credentials || credentials->challenge != challenge) return std::nullopt;
        return RoomTokenChecks::Opened{std::move(credentials->username), std::move(credentials->token)};
    }

    void TakeAnswers() {
        for (const RoomTokenChecks::Answer& answer : _checks->TakeAnswers()) {
            if (answer.recheck) --_rechecksAsked;
            const auto found = _peersBySerial.find(answer.serial);
            if (found == _peersBySerial.end()) continue;
            ENetPeer* peer = found->second;
            Connection& connection = _connections.at(peer);
            if (answer.recheck) {
                if (!answer.valid && !connection.userId.empty()) Drop(peer, DisconnectCause::AuthenticationFailed);
            } else if (connection.checking) {
                if (answer.valid) {
                    connection.claimedId = answer.userId;
                    connection.token = answer.token;
                    Admit(peer);
                    DropOverdrawn();
                } else {
                    _failures.Fail(connection.address, _options.now());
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
        if (earlier == _peersByUser.end() && _peersByUser.size() >= _options.limits.players) {
            return Drop(peer, DisconnectCause::ServerFull);
        }
        // Coming in counts as a message of the account, so that reconnecting again and again is held to the limit too.
        if (!_allowances[userId].Take(_options.now())) return Drop(peer, DisconnectCause::ProtocolViolation);
        if (earlier != _peersByUser.end()) Drop(earlier->second, DisconnectCause::ReplacedByNewConnection);
        connection.userId = userId;
        _peersByUser[userId] = peer;
        _transport->Admit(peer);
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
        _failures.Forget(now);
        // A round starts once the last is answered, so that the questions cannot pile up.
        if (now < _nextRecheck || _rechecksAsked > 0) return;
        _nextRecheck = now + RecheckInterval;
        for (const auto& [peer, connection] : _connections) {
            if (connection.userId.empty()) continue;
            _checks->Ask({connection.serial, connection.userId, connection.token, true});
            ++_rechecksAsked;
        }
    }

    /// The connection ends before the lobby tells the others, so that what it held is no longer counted then.
    void Drop(ENetPeer* peer, DisconnectCause cause) {
        _transport->Disconnect(peer, static_cast<enet_uint32>(cause));
        Forget(peer);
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

    std::unique_ptr<RoomTransport> _transport;
    ENetHost* _host;
    Options _options;
    int _wakeUp = eventfd(0, EFD_CLOEXEC);
    std::unordered_map<ENetPeer*, Connection> _connections;
    std::unordered_map<std::uint64_t, ENetPeer*> _peersBySerial;
    std::unordered_map<std::string, ENetPeer*> _peersByUser;
    /// Of the accounts that are in, and of those that left recently with some of it spent.
    std::unordered_map<std::string, Allowance> _allowances;
    Lobby _lobby;
    HandshakeSweep _handshakeSweep;
    std::size_t _handshakes = 0;
    AuthenticationFailures _failures;
    /// The serials of connections to drop once the lobby is done, and of those holding a room list.
    std::vector<std::uint64_t> _overdrawn, _holdingLists;
    std::uint64_t _lastSerial = 0;
    int _rechecksAsked = 0;
    Time _nextSweep, _nextRecheck, _nextList;
    std::optional<RoomTokenChecks> _checks;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace

std::unique_ptr<RoomServer> RoomServer::Start(Options options) {
    const std::size_t entries =
        std::min<std::size_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID, options.limits.players * EntriesPerPlayer);
    auto transport = RoomTransport::Open(options.address, options.port, entries, options.limits);
    if (!transport) return nullptr;
    return std::make_unique<UdpRoomServer>(std::move(transport), std::move(options));
}

}  // namespace server
