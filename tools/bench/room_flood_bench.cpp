#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "bench/room_relay.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using server_tests::AddressOf;
using server_tests::Bot;
namespace room = platform::room;

/// Commands written by hand into one datagram to a connected peer, as the transport itself would never send them.
class Datagram {
public:
    explicit Datagram(const ENetPeer& peer) {
        const auto header = static_cast<enet_uint16>(peer.outgoingPeerID |
                                                     (peer.outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
        _bytes = {static_cast<enet_uint8>(header >> 8), static_cast<enet_uint8>(header)};
    }

    template <typename Command>
    void Add(const Command& command, std::size_t payload) {
        const auto* bytes = reinterpret_cast<const enet_uint8*>(&command);
        _bytes.insert(_bytes.end(), bytes, bytes + sizeof command);
        _bytes.insert(_bytes.end(), payload, 'f');
    }

    std::size_t Size() const { return _bytes.size(); }

    void SendTo(ENetHost* host, const ENetPeer& peer) {
        ENetBuffer buffer{_bytes.data(), _bytes.size()};
        enet_socket_send(host->socket, &peer.address, &buffer, 1);
        _bytes.resize(2);
    }

private:
    std::vector<enet_uint8> _bytes;
};

/// What a stranger sends once its handshake is done, having never answered the challenge.
enum class Stranger { Silent, FragmentStarts, HalfMessages, SkippedSequence };

/// Connections that finish the transport's handshake and never answer the challenge, each address with a few, renewed
/// every 2.5 seconds.
class Strangers {
public:
    Strangers(int port, const std::vector<std::string>& addresses, int each, Stranger sends) : _sends(sends) {
        _server = {0, static_cast<enet_uint16>(port)};
        enet_address_set_host(&_server, "127.0.0.1");
        for (const std::string& from : addresses) {
            ENetAddress local{0, 0};
            enet_address_set_host(&local, from.c_str());
            ENetHost* host = _hosts.emplace_back(enet_host_create(&local, each, 1, 0, 0));
            for (int i = 0; i < each; ++i) enet_host_connect(host, &_server, 1, 0);
        }
        _renewed = Stopwatch::now();
    }
    ~Strangers() {
        for (ENetHost* host : _hosts) enet_host_destroy(host);
    }

    void Pump() {
        const bool renew = Stopwatch::now() - _renewed > 2500ms;
        if (renew) _renewed = Stopwatch::now();
        for (ENetHost* host : _hosts) {
            if (renew) {
                for (std::size_t i = 0; i < host->peerCount; ++i) {
                    enet_peer_reset(&host->peers[i]);
                    enet_host_connect(host, &_server, 1, 0);
                }
            }
            for (ENetEvent event; enet_host_service(host, &event, 0) > 0;) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    ++handshakes;
                    Send(host, *event.peer);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(event.packet);
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    ++dropped;
                }
            }
        }
    }

    std::atomic<long> handshakes = 0, dropped = 0;

private:
    /// In datagrams of about a kilobyte: 3,000 fragment starts of a byte each, or a few hundred of the rest.
    void Send(ENetHost* host, const ENetPeer& peer) {
        if (_sends == Stranger::Silent) return;
        enet_host_flush(host);  // The handshake's last acknowledgement, without which the server takes no command.
        Datagram datagram(peer);
        const int commands = _sends == Stranger::FragmentStarts ? 3000 : _sends == Stranger::HalfMessages ? 64 : 300;
        for (int i = 0; i < commands; ++i) {
            // Every number is one past the next that the server waits for, which it holds until that one comes.
            const auto sequence = htons(static_cast<enet_uint16>(i + 2));
            if (_sends == Stranger::SkippedSequence) {
                ENetProtocolSendReliable command{};
                command.header = {ENET_PROTOCOL_COMMAND_SEND_RELIABLE | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0,
                                  sequence};
                command.dataLength = htons(1);
                datagram.Add(command, 1);
            } else {
                const bool half = _sends == Stranger::HalfMessages;
                const enet_uint16 length = half ? 512 : 1;
                ENetProtocolSendFragment command{};
                command.header = {ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0,
                                  sequence};
                command.startSequenceNumber = sequence;
                command.dataLength = htons(length);
                command.fragmentCount = htonl(half ? 2 : ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT);
                command.totalLength = htonl(room::MaxClientPacketBytes);
                datagram.Add(command, length);
            }
            if (datagram.Size() > 1000) datagram.SendTo(host, peer);
        }
        if (datagram.Size() > 2) datagram.SendTo(host, peer);
    }

    Stranger _sends;
    ENetAddress _server{};
    std::vector<ENetHost*> _hosts;
    Stopwatch::time_point _renewed;
};

/// Requests to connect from addresses that never answer, as forged ones, written by hand: `rate` a second.
class ForgedRequests {
public:
    ForgedRequests(int port, const std::vector<std::string>& addresses) {
        enet_address_set_host(&_server, "127.0.0.1");
        _server.port = static_cast<enet_uint16>(port);
        for (const std::string& from : addresses) {
            ENetAddress local{0, 0};
            enet_address_set_host(&local, from.c_str());
            const ENetSocket socket = _sockets.emplace_back(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM));
            enet_socket_bind(socket, &local);
        }
    }
    ~ForgedRequests() {
        for (const ENetSocket socket : _sockets) enet_socket_destroy(socket);
    }

    void Send(int requests) {
        for (int i = 0; i < requests; ++i) {
            std::vector<enet_uint8> datagram{ENET_PROTOCOL_MAXIMUM_PEER_ID >> 8, ENET_PROTOCOL_MAXIMUM_PEER_ID & 0xFF};
            ENetProtocolConnect connect{};
            connect.header = {ENET_PROTOCOL_COMMAND_CONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0xFF,
                              htons(1)};
            connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
            connect.outgoingPeerID = htons(static_cast<enet_uint16>(sent % 4096));
            connect.mtu = htonl(1400);
            connect.windowSize = htonl(32768);
            connect.channelCount = htonl(1);
            connect.packetThrottleInterval = htonl(5000);
            connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
            connect.connectID = static_cast<enet_uint32>(++sent);
            const auto* bytes = reinterpret_cast<const enet_uint8*>(&connect);
            datagram.insert(datagram.end(), bytes, bytes + sizeof connect);
            ENetBuffer buffer{datagram.data(), datagram.size()};
            enet_socket_send(_sockets[sent % _sockets.size()], &_server, &buffer, 1);
        }
    }

    long sent = 0;

private:
    ENetAddress _server{};
    std::vector<ENetSocket> _sockets;
};

/// Addresses of `perNetwork` hosts in each of `networks` IPv4 /24s, away from those of the bots.
std::vector<std::string> Addresses(int networks, int perNetwork) {
    std::vector<std::string> addresses;
    for (int network = 0; network < networks; ++network) {
        for (int host = 1; host <= perNetwork; ++host) {
            addresses.push_back(fmt::format("127.{}.{}.{}", 40 + network / 250, network % 250, host));
        }
    }
    return addresses;
}

enum class Flood {
    None,
    FragmentStarts,
    HalfMessages,
    SilentMembersOfSmallCalls,
    RoomListChurn,
    SilentStrangers,
    StrangersSkippingASequenceNumber,
    ForgedRequests,
};

/// Two players who call each other a hundred times a second during a flood that the attacker made, from many
/// loopback addresses, against the server on its own with the operator's limits:
/// 1. 100 connections from 20 addresses that never answer the challenge, each sending 3,000 starts of a message of a
///    million fragments, and coming again every 2.5 seconds; 2. the same with 4,200 connections from 600 addresses each
///    sending the first halves of messages of two fragments;
/// 3. ten rooms of twenty, two of each sending 40-byte calls 95 times a second and eighteen never acknowledging;
/// 4. 880 members in rooms with names of 64 bytes, 100 in the lobby and four joining and leaving 45 times a second;
/// 5. 4,200 connections from 600 addresses on 300 /24s that finish the handshake and say nothing, renewed every 2.5 s;
///    6. the same, sending reliable commands that skip a sequence number;
/// 7. 7,100 requests to connect a second from 1,000 addresses in 500 /24s that never answer.
/// Reports the pair's median and 99th percentile (target: under 20 ms), the memory this process holds before, at the
/// end of the flood and once it has gone, and how long a newcomer took to come in during it.
void ServerRoomsUnderAttack(benchmark::State& state) {
    const auto flood = static_cast<Flood>(state.range(0));
    constexpr auto Duration = 8s;
    const double before = bench::MemoryMb("VmRSS");
    std::optional<bench::ScratchServer> scratch(server::Limits::Program());
    server::Records& records = scratch->server->GetRecords();
    const int port = scratch->address.port;
    std::optional<bench::RelayPair> pair(std::in_place, scratch->address, records);
    const auto pump = [&] {
        pair->Update();
        std::this_thread::sleep_for(200us);
    };
    for (const auto deadline = Stopwatch::now() + 10s; !pair->Met() && Stopwatch::now() < deadline;) pump();
    if (!pair->Met()) return state.SkipWithError("The pair did not meet");

    std::vector<std::unique_ptr<Bot>> bots;
    std::vector<Bot*> loud, pumped, churners, lobby;
    // While a crowd comes in, those already in and the pair go on answering the transport, now and then.
    Stopwatch::time_point lastPumped;
    const auto keepAlive = [&] {
        pair->Update();
        if (Stopwatch::now() - lastPumped < 50ms) return;
        lastPumped = Stopwatch::now();
        for (Bot* bot : pumped) bot->Pump();
    };
    const auto add = [&](int number) -> Bot& {
        const std::string id = fmt::format("bot{}", number);
        Bot& bot = *bots.emplace_back(
            std::make_unique<Bot>(port, AddressOf(number), id, server_tests::RoomTokenOf(records, id)));
        server_tests::PumpUntil(
            {&bot}, [&] { return bot.welcomed || bot.cause; }, 10s, keepAlive);
        return bot;
    };
    const auto seat = [&](int number, const std::string& name, std::int32_t seats) -> Bot& {
        Bot& bot = add(number);
        bot.Send(room::JoinOrCreate{name, {seats}});
        server_tests::PumpUntil(
            {&bot}, [&] { return bot.Last<room::Joined>() != nullptr || bot.cause; }, 10s, keepAlive);
        return bot;
    };
    std::optional<Strangers> strangers;
    std::optional<ForgedRequests> forged;
    switch (flood) {
        case Flood::None: break;
        case Flood::FragmentStarts: {
            // Two addresses in each of ten networks, five connections each.
            strangers.emplace(port, Addresses(10, 2), 5, Stranger::FragmentStarts);
            break;
        }
        case Flood::HalfMessages: strangers.emplace(port, Addresses(300, 2), 7, Stranger::HalfMessages); break;
        case Flood::SilentMembersOfSmallCalls:
            for (int room = 0; room < 10; ++room) {
                for (int i = 0; i < 20; ++i) {
                    Bot& bot = seat(room * 20 + i, fmt::format("r{}", room), 20);
                    if (i < 2) loud.push_back(&bot);
                }
            }
            break;
        case Flood::RoomListChurn:
            for (int i = 0; i < 880; ++i) pumped.push_back(&seat(i, fmt::format("{:0>64}", i / 10), 10));
            for (int i = 0; i < 4; ++i) churners.push_back(&add(980 + i));
            for (int i = 0; i < 100; ++i) {
                Bot& bot = add(880 + i);
                bot.Send(room::JoinLobby{});
                lobby.push_back(&bot);
            }
            break;
        case Flood::SilentStrangers: strangers.emplace(port, Addresses(300, 2), 7, Stranger::Silent); break;
        case Flood::StrangersSkippingASequenceNumber:
            strangers.emplace(port, Addresses(300, 2), 7, Stranger::SkippedSequence);
            break;
        case Flood::ForgedRequests: forged.emplace(port, Addresses(500, 2)); break;
    }

    std::atomic<bool> flooding = true;
    std::atomic<long> listBytes = 0, churns = 0;
    std::thread flooder([&] {
        const std::string small(8, 's');  // A call of 40 bytes in all.
        auto nextCall = Stopwatch::now();
        auto nextChurn = Stopwatch::now();
        auto nextForged = Stopwatch::now();
        while (flooding) {
            const auto now = Stopwatch::now();
            if (!loud.empty() && now >= nextCall) {
                for (Bot* bot : loud) bot->Send(room::Call{"", 1000, "M", {small}});
                nextCall += 1'000'000us / 95;
            }
            if (!churners.empty() && now >= nextChurn) {
                for (std::size_t i = 0; i < churners.size(); ++i) {
                    const bool in = churns % 2 == 1;
                    churners[i]->Send(in ? room::ClientMessage(room::Leave{})
                                         : room::ClientMessage(room::JoinOrCreate{fmt::format("churn{}", i), {5}}));
                }
                ++churns;
                nextChurn += 1'000'000us / 90;
            }
            if (forged && now >= nextForged) {
                forged->Send(71);
                nextForged += 10ms;
            }
            for (Bot* bot : loud) bot->Pump();
            for (Bot* bot : pumped) bot->Pump();
            for (Bot* bot : churners) {
                bot->Pump();
                bot->received.clear();
            }
            // The lobby's members take in every list and keep none.
            for (Bot* bot : lobby) {
                for (ENetEvent event; enet_host_service(bot->host, &event, 0) > 0;) {
                    if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                    listBytes += static_cast<long>(event.packet->dataLength);
                    enet_packet_destroy(event.packet);
                }
            }
            if (strangers) strangers->Pump();
            std::this_thread::sleep_for(100us);
        }
    });
    double during = 0, newcomerMs = -1;
    for (auto _ : state) {
        const Stopwatch::time_point begun = Stopwatch::now();
        Stopwatch::time_point nextCall = begun;
        // A newcomer comes in halfway through, once the flood has held the server a while.
        std::unique_ptr<platform::RoomClient> newcomer;
        Stopwatch::time_point asked;
        while (Stopwatch::now() < begun + Duration) {
            if (Stopwatch::now() >= nextCall) {
                pair->Call();
                nextCall += 10ms;
            }
            if (!newcomer && Stopwatch::now() >= begun + Duration / 2) {
                newcomer = platform::MakeUdpRoomClient(scratch->address);
                newcomer->Connect("newcomer", server_tests::RoomTokenOf(records, "newcomer"));
                asked = Stopwatch::now();
            }
            if (newcomer) {
                newcomer->Update();
                if (newcomerMs < 0 && newcomer->IsConnectedAndReady()) {
                    newcomerMs = std::chrono::duration<double, std::milli>(Stopwatch::now() - asked).count();
                }
            }
            pump();
        }
        during = bench::MemoryMb("VmRSS");
    }
    flooding = false;
    flooder.join();
    if (pair->delays.empty()) return state.SkipWithError("Nothing was measured");
    pair->Report(state);
    state.counters["delivered"] = static_cast<double>(pair->delays.size());
    state.counters["newcomer_ms"] = newcomerMs;
    state.counters["memory_before_mb"] = before;
    state.counters["memory_during_mb"] = during;
    if (strangers) {
        state.counters["handshakes"] = static_cast<double>(strangers->handshakes);
        state.counters["strangers_dropped"] = static_cast<double>(strangers->dropped);
    }
    if (!lobby.empty()) state.counters["list_mb"] = static_cast<double>(listBytes) / 1e6;
    if (forged) state.counters["forged_sent"] = static_cast<double>(forged->sent);
    // What stays once the attackers have gone and the server has given up their connections.
    strangers.reset();
    forged.reset();
    bots.clear();
    for (const auto deadline = Stopwatch::now() + 4s; Stopwatch::now() < deadline;) pump();
    state.counters["memory_after_mb"] = bench::MemoryMb("VmRSS");
    pair.reset();
    scratch.reset();
    state.SetLabel("budget: 20 ms p99");
}
BENCHMARK(ServerRoomsUnderAttack)
    ->ArgName("flood")
    ->DenseRange(0, 7)
    ->UseRealTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
