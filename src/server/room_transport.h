#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/room_limits.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetPacket;
union _ENetProtocol;

namespace server {

/// The room server's UDP host, with what the transport itself does not bound: the size of what the server sends
/// (apart from what it takes from clients), the messages and data each connection and all of them leave
/// unacknowledged, the pings and other commands that a connection's datagrams carry, the messages it may send ahead,
/// and the connections of one network. It reads each datagram before the transport does, so that a connection that
/// sends what no client sends, or too much, is shut out before the transport sets anything aside for it.
class RoomTransport {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Whether attempts from an address (in network order) are ignored before they take an entry.
    using Refusal = std::function<bool(std::uint32_t address)>;

    /// Null when the address cannot be bound.
    static std::unique_ptr<RoomTransport> Open(const std::string& address, int port, std::size_t entries,
                                               const RoomLimits& limits);
    ~RoomTransport();
    RoomTransport(const RoomTransport&) = delete;
    RoomTransport& operator=(const RoomTransport&) = delete;

    _ENetHost* Host() const { return _host; }
    /// Set before the host is first serviced.
    void SetRefusal(Refusal refuses) { _refuses = std::move(refuses); }
    int Port() const;

    /// Begins a turn, whose counts are taken at this time.
    void SetNow(Time now) {
        _now = now;
        _recounted = false;
        _handshakesThisTurn = 0;
    }
    /// What the transport allocates for a message of this length that it sends: the packet, and a command for each
    /// fragment. The peer's own MTU may be smaller than the host's, which only a hostile client asks for.
    static Waiting CostOf(std::size_t length);

    /// Like the transport's own service, without waiting.
    int Service(void* event);

    /// Whether the message went out or waits its turn; a failure is logged once for each connection.
    bool Send(_ENetPeer* peer, std::string_view bytes, bool reliable = true);
    /// Ends a connection silently, as one from an address that may be forged, and releases its entry.
    void Reset(_ENetPeer* peer);
    /// The entry's connection has ended, so that nothing counted for it, but for what the transport still holds for
    /// it, is taken for the next one's: a client may happen to ask with the same connection id.
    void Release(const _ENetPeer* peer);
    /// Ends the connection at once, telling the peer why in a datagram of its own. Unlike the transport's own way,
    /// which sends everything waiting for every peer with it, this costs the same however full the table is.
    void Disconnect(_ENetPeer* peer, std::uint32_t cause);
    /// What has been handed to the transport for the peer and not yet acknowledged (or, when it may be lost, sent).
    Waiting Unacknowledged(const _ENetPeer* peer) const;
    /// The same for every peer together.
    Waiting Unacknowledged() const { return _waiting; }
    /// The connection has been admitted, and may send what a player may.
    void Admit(const _ENetPeer* peer);

    /// Connections that sent more pings or commands than they may since last asked. Their datagrams are no longer
    /// read; the caller ends them.
    std::vector<_ENetPeer*> TakeOffenders();
    /// How many there are to take, of which some may have left since.
    std::size_t OffendersWaiting() const { return _offenders.size(); }
    /// Whether a handshake has begun since last asked.
    bool TakeHandshakesBegun();

private:
    struct Bucket {
        double left = 0;
        Time refilled;
        bool Take(Time now, double rate, double burst);
    };

    /// What is counted for one entry of the transport's table, while one connection holds it.
    struct Entry {
        RoomTransport* transport = nullptr;
        std::uint32_t connectId = 0;
        bool admitted = false;
        Bucket pings, commands, acknowledgements;
        /// The reliable commands queued for the peer, as the transport numbers them, when last counted: on its own
        /// channel and on the one of messages. Each earns the peer an acknowledgement.
        std::uint16_t ownSequence = 0, messageSequence = 0;
        /// The transport's count of commands it sent the peer again, when last counted; each earns one more.
        std::uint32_t resent = 0;
        /// Acknowledgements earned so and not yet spent.
        std::uint64_t earned = 0;
        /// Of this connection and of those before it on the entry whose messages the transport still holds.
        Waiting waiting;
        bool offending = false;
        bool sendFailed = false;
        bool released = false;
    };

    RoomTransport(_ENetHost* host, const RoomLimits& limits);
    static int Intercept(_ENetHost* host, void* event);
    static void Unaccount(_ENetPacket* packet);
    /// True to have the datagram dropped unread.
    bool Inspect();
    /// Whether a command that carries a message is one that a client sends: reliable, on the one channel, small
    /// enough to come whole, and not too far ahead of the one that the server waits for.
    bool IsClientMessage(const _ENetProtocol& command, const _ENetPeer& peer, const Entry& entry) const;
    /// Whether the address or its network has no room for another handshake, taking one for it if it has.
    bool NetworkIsFull(std::uint32_t address);
    bool IsAdmitted(const _ENetPeer& peer) const;
    Entry& EntryOf(const _ENetPeer* peer);
    /// Takes one acknowledgement of the entry's, earning it those of the reliable commands queued since last asked.
    bool TakeAcknowledgement(Entry& entry, const _ENetPeer& peer);

    _ENetHost* _host;
    RoomLimits _limits;
    Refusal _refuses;
    Time _now;
    /// By the index in the transport's table, which never moves, since each packet points to its entry's count.
    std::vector<Entry> _entries;
    std::vector<std::pair<_ENetPeer*, std::uint32_t>> _offenders;
    Waiting _waiting;
    /// The entries of each network as the table held them when last counted, and the requests let through since: so
    /// that the table, which the transport walks for each request anyway, is walked once a turn at most, and only
    /// when a network seems full.
    struct Held {
        std::size_t entries = 0;
        std::size_t strangers = 0;
    };
    std::unordered_map<std::uint32_t, Held> _networkEntries;
    /// The same for the strangers of each address.
    std::unordered_map<std::uint32_t, std::size_t> _addressStrangers;
    bool _recounted = false;
    std::size_t _handshakesThisTurn = 0;
    bool _handshakesBegun = false;
};

}  // namespace server
