#include "server/room_transport.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "platform/protocol/room_messages.h"

namespace server {
namespace {

/// The transport calls its interception without a context of its own, always on the thread that services the host.
thread_local RoomTransport* servicing = nullptr;

std::uint32_t NetworkOf(std::uint32_t address) {
    return ntohl(address) >> 8;  // An IPv4 /24.
}

std::string Describe(const ENetAddress& address) {
    char text[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &address.host, text, sizeof text);
    return fmt::format("{}:{}", text, address.port);
}

/// How many bytes of data follow a command in its datagram.
std::size_t PayloadOf(const ENetProtocol& command) {
    switch (command.header.command & ENET_PROTOCOL_COMMAND_MASK) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return ntohs(command.sendReliable.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return ntohs(command.sendUnreliable.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return ntohs(command.sendUnsequenced.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return ntohs(command.sendFragment.dataLength);
        default: return 0;
    }
}

bool IsMessage(int command) {
    return command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE || command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE ||
           command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED || command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
           command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
}

}  // namespace

Waiting RoomTransport::CostOf(std::size_t length) {
    constexpr std::size_t FragmentBytes =
        ENET_HOST_DEFAULT_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    const std::size_t commands = std::max<std::size_t>(1, (length + FragmentBytes - 1) / FragmentBytes);
    return {1, length + sizeof(ENetPacket) + commands * sizeof(ENetOutgoingCommand)};
}

bool RoomTransport::Bucket::Take(Time now, double rate, double burst) {
    left = std::min(burst, left + std::chrono::duration<double>(now - refilled).count() * rate) - 1;
    refilled = now;
    return left >= 0;
}

std::unique_ptr<RoomTransport> RoomTransport::Open(const std::string& address, int port, std::size_t entries,
                                                   const RoomLimits& limits) {
    ENetAddress bound{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&bound, address.c_str()) != 0) return nullptr;
    ENetHost* host = enet_host_create(&bound, entries, 1, 0, 0);
    if (!host) return nullptr;
    // What clients may send; what the server sends is held to its own limit, raised only while it sends.
    host->maximumPacketSize = platform::room::MaxClientPacketBytes;
    host->maximumWaitingData = limits.heldBytes;
    // Enforced before a connection takes an entry, so that strangers from one address cannot fill the server.
    if (limits.connectionsPerAddress > 0) host->duplicatePeers = limits.connectionsPerAddress;
    host->intercept = [](ENetHost* intercepted, ENetEvent* event) { return Intercept(intercepted, event); };
    return std::unique_ptr<RoomTransport>(new RoomTransport(host, limits));
}

RoomTransport::RoomTransport(ENetHost* host, const RoomLimits& limits)
    : _host(host), _limits(limits), _entries(host->peerCount) {
    for (Entry& entry : _entries) entry.transport = this;
}

RoomTransport::~RoomTransport() {
    enet_host_destroy(_host);  // Frees the packets still queued, which count down their entries.
}

int RoomTransport::Port() const {
    ENetAddress address{};
    return enet_socket_get_address(_host->socket, &address) == 0 ? address.port : 0;
}

int RoomTransport::Service(void* event) {
    servicing = this;
    const int serviced = enet_host_service(_host, static_cast<ENetEvent*>(event), 0);
    servicing = nullptr;
    return serviced;
}

int RoomTransport::Intercept(ENetHost* host, void*) {
    return servicing && servicing->_host == host && servicing->Inspect() ? 1 : 0;
}

bool RoomTransport::Send(ENetPeer* peer, std::string_view bytes, bool reliable) {
    Entry& entry = EntryOf(peer);
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENetPacketFlag{});
    int sent = -1;
    if (packet) {
        packet->userData = &entry;
        packet->freeCallback = Unaccount;
        const Waiting cost = CostOf(packet->dataLength);
        for (Waiting* waiting : {&entry.waiting, &_waiting}) {
            waiting->messages += cost.messages;
            waiting->bytes += cost.bytes;
        }
        _host->maximumPacketSize = _limits.sendBytes;
        sent = enet_peer_send(peer, 0, packet);
        _host->maximumPacketSize = platform::room::MaxClientPacketBytes;
        if (sent != 0) enet_packet_destroy(packet);
    }
    // To a peer already on its way out the message is not missed.
    if (sent != 0 && peer->state == ENET_PEER_STATE_CONNECTED && !std::exchange(entry.sendFailed, true)) {
        engine::Log::Warning(
            fmt::format("A message of {} bytes could not be sent to {}; further failures to it are not "
                        "logged",
                        bytes.size(), Describe(peer->address)));
    }
    return sent == 0;
}

void RoomTransport::Disconnect(ENetPeer* peer, std::uint32_t cause) {
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) return;
    if (peer->state != ENET_PEER_STATE_ZOMBIE && peer->state != ENET_PEER_STATE_DISCONNECTING) {
        // As the transport writes it: unsequenced, so that it needs no acknowledgement.
        struct {
            enet_uint8 header[2];
            ENetProtocolDisconnect disconnect;
        } datagram{};
        const auto header = static_cast<enet_uint16>(peer->outgoingPeerID |
                                                     (peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
        datagram.header[0] = static_cast<enet_uint8>(header >> 8);
        datagram.header[1] = static_cast<enet_uint8>(header);
        datagram.disconnect.header.command =
            ENET_PROTOCOL_COMMAND_DISCONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED};
        datagram.disconnect.header.channelID = 0xFF;
        datagram.disconnect.data = htonl(cause);
        ENetBuffer buffer{&datagram, sizeof datagram};
        enet_socket_send(_host->socket, &peer->address, &buffer, 1);
    }
    Reset(peer);
}

void RoomTransport::Reset(ENetPeer* peer) {
    enet_peer_reset(peer);  // Frees what waits for it, which counts down its entry.
    Release(peer);
}

void RoomTransport::Release(const ENetPeer* peer) {
    _entries[static_cast<std::size_t>(peer - _host->peers)].released = true;
}

void RoomTransport::Unaccount(ENetPacket* packet) {
    Entry& entry = *static_cast<Entry*>(packet->userData);
    const Waiting cost = CostOf(packet->dataLength);
    for (Waiting* waiting : {&entry.waiting, &entry.transport->_waiting}) {
        waiting->messages -= cost.messages;
        waiting->bytes -= cost.bytes;
    }
}

Waiting RoomTransport::Unacknowledged(const ENetPeer* peer) const {
    return _entries[static_cast<std::size_t>(peer - _host->peers)].waiting;
}

void RoomTransport::Admit(const ENetPeer* peer) {
    Entry& entry = EntryOf(peer);
    if (std::exchange(entry.admitted, true)) return;
    const auto network = _networkEntries.find(NetworkOf(peer->address.host));
    if (network != _networkEntries.end() && network->second.strangers > 0) --network->second.strangers;
    const auto address = _addressStrangers.find(peer->address.host);
    if (address != _addressStrangers.end() && address->second > 0) --address->second;
}

bool RoomTransport::IsAdmitted(const ENetPeer& peer) const {
    const Entry& entry = _entries[static_cast<std::size_t>(&peer - _host->peers)];
    return entry.connectId == peer.connectID && !entry.released && entry.admitted;
}

std::vector<ENetPeer*> RoomTransport::TakeOffenders() {
    // Only those still on their entries: one that has left since may have made room for a newcomer.
    std::vector<ENetPeer*> offenders;
    for (const auto& [peer, connectId] : std::exchange(_offenders, {})) {
        if (peer->connectID == connectId && peer->state != ENET_PEER_STATE_DISCONNECTED) offenders.push_back(peer);
    }
    return offenders;
}

bool RoomTransport::TakeHandshakesBegun() {
    return std::exchange(_handshakesBegun, false);
}

RoomTransport::Entry& RoomTransport::EntryOf(const ENetPeer* peer) {
    Entry& entry = _entries[static_cast<std::size_t>(peer - _host->peers)];
    if (entry.connectId != peer->connectID || entry.released) {
        // A new connection on the entry; what is unacknowledged went with the last one's queues.
        entry = {this,
                 peer->connectID,
                 false,
                 {_limits.pingBurst, _now},
                 {_limits.commandBurst, _now},
                 {_limits.commandBurst, _now},
                 peer->outgoingReliableSequenceNumber,
                 peer->channelCount > 0 ? peer->channels[0].outgoingReliableSequenceNumber : enet_uint16{0},
                 peer->packetsLost,
                 0,
                 entry.waiting};
    }
    return entry;
}

bool RoomTransport::TakeAcknowledgement(Entry& entry, const ENetPeer& peer) {
    // The numbers wrap, but far fewer than 65536 commands are queued between two datagrams of a peer.
    const auto earned = [](std::uint16_t& last, enet_uint16 now) {
        return static_cast<std::uint16_t>(now - std::exchange(last, now));
    };
    entry.earned += earned(entry.ownSequence, peer.outgoingReliableSequenceNumber);
    if (peer.channelCount > 0) {
        entry.earned += earned(entry.messageSequence, peer.channels[0].outgoingReliableSequenceNumber);
    }
    // A command sent again, when the peer was slow to acknowledge it, is acknowledged again. The count starts over
    // every few seconds.
    const enet_uint32 resent = peer.packetsLost;
    entry.earned += resent >= entry.resent ? resent - entry.resent : resent;
    entry.resent = resent;
    if (entry.earned > 0) return --entry.earned, true;
    // Repeated commands are acknowledged again, which the rate of other commands allows for.
    return entry.acknowledgements.Take(_now, _limits.commandsPerSecond, _limits.commandBurst);
}

bool RoomTransport::Inspect() {
    const enet_uint8* data = _host->receivedData;
    const std::size_t length = _host->receivedDataLength;
    if (length < 2) return false;
    const auto header = static_cast<enet_uint16>((data[0] << 8) | data[1]);
    // Without a compressor the transport drops a compressed datagram itself.
    if (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return false;
    const std::size_t peerId = header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    std::size_t offset = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
    if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        // A stranger's datagram holds its request alone; what follows would reach the new connection uncounted.
        if (length != offset + sizeof(ENetProtocolConnect) ||
            (data[offset] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
            return true;
        }
        // A refused address is not even answered, which costs less than a handshake and then a refusal.
        if (_handshakesThisTurn >= _limits.handshakesPerTurn || (_refuses && _refuses(_host->receivedAddress.host)) ||
            NetworkIsFull(_host->receivedAddress.host)) {
            return true;
        }
        ++_handshakesThisTurn;
        _handshakesBegun = true;
        return false;
    }
    if (peerId >= _host->peerCount) return false;
    const ENetPeer& peer = _host->peers[peerId];
    // The transport ignores a datagram for an entry that is not this sender's.
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE ||
        peer.address.host != _host->receivedAddress.host || peer.address.port != _host->receivedAddress.port) {
        return false;
    }
    Entry& entry = EntryOf(&peer);
    if (entry.offending) return true;
    bool within = true;
    while (within && offset + sizeof(ENetProtocolCommandHeader) <= length) {
        ENetProtocol command{};
        const std::size_t size = enet_protocol_command_size(data[offset]);
        if ((data[offset] & ENET_PROTOCOL_COMMAND_MASK) >= ENET_PROTOCOL_COMMAND_COUNT || size == 0 ||
            offset + size > length) {
            break;
        }
        std::memcpy(&command, data + offset, size);
        offset += size + PayloadOf(command);
        const int number = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        // Each acknowledgement makes the transport look through what it has sent the peer, so one that answers
        // nothing costs as much as any other command.
        if (number == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE) {
            within = TakeAcknowledgement(entry, peer);
            continue;
        }
        if (IsMessage(number) && !IsClientMessage(command, peer, entry)) {
            within = false;
            break;
        }
        within =
            entry.commands.Take(_now, _limits.commandsPerSecond, _limits.commandBurst) &&
            (number != ENET_PROTOCOL_COMMAND_PING || entry.pings.Take(_now, _limits.pingsPerSecond, _limits.pingBurst));
    }
    if (within) return false;
    entry.offending = true;
    _offenders.emplace_back(&_host->peers[peerId], peer.connectID);
    return true;
}

bool RoomTransport::IsClientMessage(const ENetProtocol& command, const ENetPeer& peer, const Entry& entry) const {
    // A client sends each message whole and reliably, so a fragment, which the transport would set aside room for
    // the whole message for, is never one of a client's.
    if ((command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_SEND_RELIABLE ||
        command.header.channelID != 0 || peer.channelCount == 0 ||
        ntohs(command.sendReliable.dataLength) > platform::room::MaxClientPacketBytes) {
        return false;
    }
    // One that the server has already taken in is dropped by the transport as a repeat.
    const auto ahead = static_cast<std::uint16_t>(ntohs(command.header.reliableSequenceNumber) -
                                                  peer.channels[0].incomingReliableSequenceNumber);
    return ahead >= 0x8000 || ahead <= (entry.admitted ? _limits.memberMessagesAhead : _limits.strangerMessagesAhead);
}

bool RoomTransport::NetworkIsFull(std::uint32_t address) {
    const RoomLimits& limits = _limits;
    if (limits.connectionsPerNetwork == 0 && limits.strangersPerNetwork == 0 && limits.strangersPerAddress == 0) {
        return false;
    }
    const std::uint32_t network = NetworkOf(address);
    const auto full = [&] {
        const Held& held = _networkEntries[network];
        const auto over = [](std::size_t count, std::size_t limit) { return limit > 0 && count >= limit; };
        return over(held.entries, limits.connectionsPerNetwork) || over(held.strangers, limits.strangersPerNetwork) ||
               over(_addressStrangers[address], limits.strangersPerAddress);
    };
    // Counted afresh also once requests from many networks have come, forged or not, so that the count stays small.
    const bool crowded = _networkEntries.size() + _addressStrangers.size() > 4 * _host->peerCount;
    if (crowded || (full() && !std::exchange(_recounted, true))) {
        _networkEntries.clear();
        _addressStrangers.clear();
        for (std::size_t i = 0; i < _host->peerCount; ++i) {
            const ENetPeer& peer = _host->peers[i];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
            Held& held = _networkEntries[NetworkOf(peer.address.host)];
            ++held.entries;
            if (IsAdmitted(peer)) continue;
            ++held.strangers;
            ++_addressStrangers[peer.address.host];
        }
    }
    if (full()) return true;
    Held& held = _networkEntries[network];
    ++held.entries;
    ++held.strangers;
    ++_addressStrangers[address];
    return false;
}

}  // namespace server
