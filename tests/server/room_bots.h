#pragma once

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/protocol/room_messages.h"
#include "platform/protocol/secrets.h"
#include "server/records.h"

namespace server_tests {

/// A registered player's room token, straight from the records, since hashing passwords is not what is tried.
inline std::string RoomTokenOf(server::Records& records, const std::string& id) {
    records.database.Run("INSERT OR IGNORE INTO accounts(id, username) VALUES(?1, ?1)", {id});
    const std::string session = records.tokens.Issue(server::TokenKind::Session, id);
    return records.accounts.IssueRoomToken(id, session) + platform::room::TokenSeparator + records.RoomKeys().publicKey;
}

/// One room connection from an address of its choosing, which answers the challenge with what it is given and then
/// sends what its test says, when it says: as a hostile client, or a crowd from many addresses, would.
struct Bot {
    /// `token` as the server issued it; one with a wrong secret makes well-formed credentials that fail. A connection
    /// id of one's choosing is one that another client seeded at the same moment would also ask with.
    Bot(int port, const std::string& from, std::string id_, std::string token_,
        std::optional<enet_uint32> connectId = std::nullopt)
        : id(std::move(id_)), token(std::move(token_)) {
        ENetAddress local{0, 0};
        enet_address_set_host(&local, from.c_str());
        host = enet_host_create(&local, 1, 1, 0, 0);
        if (connectId) host->randomSeed = *connectId - 1;
        server = {0, static_cast<enet_uint16>(port)};
        enet_address_set_host(&server, "127.0.0.1");
        Reconnect();
    }
    ~Bot() { enet_host_destroy(host); }

    void Reconnect() {
        if (peer) enet_peer_reset(peer);
        welcomed = challenged = false;
        cause.reset();
        peer = enet_host_connect(host, &server, 1, 0);
    }

    /// Takes in what has arrived, answering a challenge.
    void Pump() {
        for (ENetEvent event; enet_host_service(host, &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) cause = event.data, connected = false;
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            auto message = platform::room::Decode<platform::room::ServerMessage>(
                {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
            if (!message) continue;
            if (const auto* challenge = std::get_if<platform::room::Challenge>(&*message)) {
                challenged = true;
                const std::size_t separator = token.find(platform::room::TokenSeparator);
                const platform::room::Credentials credentials{id, token.substr(0, separator), challenge->text};
                Send(platform::room::Authenticate{
                    *platform::Seal(platform::room::Encode(credentials), token.substr(separator + 1))});
            }
            welcomed |= std::holds_alternative<platform::room::Welcome>(*message);
            received.push_back(std::move(*message));
        }
    }

    void Send(platform::room::ClientMessage message) {
        const std::string bytes = platform::room::Encode(std::move(message));
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }

    /// Datagrams of nothing but transport pings, written by hand as the transport would never send them.
    void Ping(int datagrams) {
        Flood<ENetProtocolPing>(datagrams, [&](ENetProtocolPing& ping) {
            ping.header.command = ENET_PROTOCOL_COMMAND_PING | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE};
            ping.header.channelID = 0xFF;
            ping.header.reliableSequenceNumber = htons(++pingSequence);
        });
    }

    /// The same with acknowledgements of commands that the server never sent.
    void AcknowledgeNothing(int datagrams) {
        Flood<ENetProtocolAcknowledge>(datagrams, [&](ENetProtocolAcknowledge& acknowledgement) {
            acknowledgement.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
            acknowledgement.receivedReliableSequenceNumber = htons(++pingSequence | 0x8000);
            acknowledgement.receivedSentTime = htons(static_cast<enet_uint16>(host->serviceTime));
        });
    }

    /// The same with the transport's own commands other than pings, which it sends once in a long while.
    void ConfigureThrottle(int datagrams) {
        Flood<ENetProtocolThrottleConfigure>(datagrams, [&](ENetProtocolThrottleConfigure& configure) {
            configure.header.command = ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE;
            configure.header.channelID = 0xFF;
            configure.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
            configure.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
            configure.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
        });
    }

    /// Sends datagrams of 32 commands each, as `make` writes them.
    template <typename Command>
    void Flood(int datagrams, const std::function<void(Command&)>& make) {
        constexpr int CommandsEach = 32;
        std::vector<enet_uint8> datagram(2 + CommandsEach * sizeof(Command));
        const auto header = static_cast<enet_uint16>(peer->outgoingPeerID |
                                                     (peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
        datagram[0] = static_cast<enet_uint8>(header >> 8);
        datagram[1] = static_cast<enet_uint8>(header);
        for (int i = 0; i < datagrams; ++i) {
            for (int j = 0; j < CommandsEach; ++j) {
                Command command{};
                make(command);
                std::memcpy(&datagram[2 + j * sizeof command], &command, sizeof command);
            }
            ENetBuffer buffer{datagram.data(), datagram.size()};
            enet_socket_send(host->socket, &peer->address, &buffer, 1);
        }
    }

    template <typename Message>
    const Message* Last() const {
        for (auto message = received.rbegin(); message != received.rend(); ++message) {
            if (const auto* found = std::get_if<Message>(&*message)) return found;
        }
        return nullptr;
    }

    std::string id, token;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ENetAddress server{};
    bool connected = false, challenged = false, welcomed = false;
    std::optional<enet_uint32> cause;
    std::vector<platform::room::ServerMessage> received;
    enet_uint16 pingSequence = 0;
};

/// Pumps the bots, and anything else, until the condition holds or the time is up.
inline bool PumpUntil(
    const std::vector<Bot*>& bots, const std::function<bool()>& condition,
    std::chrono::milliseconds limit = std::chrono::seconds(10), const std::function<void()>& also = [] {}) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        for (Bot* bot : bots) bot->Pump();
        also();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

/// An address in a network of its own for each number, away from those that other tests use.
inline std::string AddressOf(int number, int host = 1) {
    return fmt::format("127.{}.{}.{}", 100 + number / 250, number % 250, host);
}

/// A request to connect written by hand, as a transport's first datagram, with pings after it if asked.
inline std::vector<enet_uint8> ConnectRequest(enet_uint32 connectId, int pings = 0) {
    std::vector<enet_uint8> datagram{ENET_PROTOCOL_MAXIMUM_PEER_ID >> 8, ENET_PROTOCOL_MAXIMUM_PEER_ID & 0xFF};
    ENetProtocolConnect connect{};
    connect.header = {ENET_PROTOCOL_COMMAND_CONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0xFF, htons(1)};
    connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(1400);
    connect.windowSize = htonl(32768);
    connect.channelCount = htonl(1);
    connect.packetThrottleInterval = htonl(5000);
    connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
    connect.connectID = connectId;
    const auto* bytes = reinterpret_cast<const enet_uint8*>(&connect);
    datagram.insert(datagram.end(), bytes, bytes + sizeof connect);
    for (int i = 0; i < pings; ++i) {
        const ENetProtocolCommandHeader ping{ENET_PROTOCOL_COMMAND_PING | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE},
                                             0xFF, htons(static_cast<enet_uint16>(2 + i))};
        const auto* pingBytes = reinterpret_cast<const enet_uint8*>(&ping);
        datagram.insert(datagram.end(), pingBytes, pingBytes + sizeof ping);
    }
    return datagram;
}

/// Waits until the server has read everything that reached it before this was called, and has sent every answer to
/// it: a request from `fence` (an address that nothing else uses) is answered, and then a second one, which the server
/// reads in a later turn. A deadline only guards against a hang.
inline void Fence(int port, const std::string& fence) {
    ENetAddress server{0, static_cast<enet_uint16>(port)}, local{0, 0};
    enet_address_set_host(&server, "127.0.0.1");
    enet_address_set_host(&local, fence.c_str());
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    enet_socket_bind(socket, &local);
    for (enet_uint32 connectId : {0xF0000001u, 0xF0000002u}) {
        std::vector<enet_uint8> request = ConnectRequest(connectId);
        ENetBuffer buffer{request.data(), request.size()};
        enet_socket_send(socket, &server, &buffer, 1);
        enet_uint32 wait = ENET_SOCKET_WAIT_RECEIVE;
        if (enet_socket_wait(socket, &wait, 30'000) != 0 || !(wait & ENET_SOCKET_WAIT_RECEIVE)) break;
        unsigned char answer[1500];
        while (recv(socket, answer, sizeof answer, MSG_DONTWAIT) > 0) {
        }
    }
    enet_socket_destroy(socket);
}

/// Whether the server answers a datagram from `from`, told by what happens rather than by a wait.
inline bool IsAnswered(int port, const std::string& from, const std::vector<enet_uint8>& datagram,
                       const std::string& fence) {
    ENetAddress server{0, static_cast<enet_uint16>(port)}, local{0, 0};
    enet_address_set_host(&server, "127.0.0.1");
    enet_address_set_host(&local, from.c_str());
    const ENetSocket tried = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    enet_socket_bind(tried, &local);
    ENetBuffer buffer{const_cast<enet_uint8*>(datagram.data()), datagram.size()};
    enet_socket_send(tried, &server, &buffer, 1);
    Fence(port, fence);
    unsigned char answer[1500];
    const bool answered = recv(tried, answer, sizeof answer, MSG_DONTWAIT) > 0;
    enet_socket_destroy(tried);
    return answered;
}

}  // namespace server_tests
