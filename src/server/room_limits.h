#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "server/limit_figures.h"

namespace server {

// What holds for every room server, whatever its options. With `RoomLimits` below, these are all that the rooms
// grant.

/// A client answers the challenge as soon as it arrives, so this allows for a slow link with a lost packet or two. An
/// unanswered connection holds a slot that a player could use.
inline constexpr std::chrono::seconds AuthenticationLimit{3};
/// The same for the transport's own handshake, which an address that does not answer, or a forged one, never
/// finishes. Left to the transport, it would hold its entry of the table for about half a minute.
inline constexpr std::chrono::seconds HandshakeLimit{3};
/// Reading every entry of the table costs more than each turn should.
inline constexpr std::chrono::milliseconds HandshakeWalkInterval{100};
/// A stranger holds an entry for a few seconds at most, so that this many entries for each player leave room for a
/// burst of handshakes. The transport takes no more than its highest peer id.
inline constexpr std::size_t EntriesPerPlayer = 4;
/// How often the tokens of the players in are checked again, so that a log-out, or a password recovery made by the
/// operator's command in another process, shuts their connections out.
inline constexpr std::chrono::seconds RecheckInterval{2};
inline constexpr std::chrono::seconds SweepInterval{1};
/// A connection that the transport hears nothing from for this long is dropped.
inline constexpr std::uint32_t SilenceLimitMs = 10'000;
/// What each account may send: messages a second, and at once.
inline constexpr double MessagesPerSecond = 100;
inline constexpr double MessageBurst = 400;

/// What waits for a peer's acknowledgement: messages, and their bytes with what the transport allocates for each.
struct Waiting {
    std::size_t messages = 0;
    std::size_t bytes = 0;
};

/// What the room server grants to the players it holds, to one address and network, and to each connection. The
/// operator can set the players and the connections of an address and of a network; the rest bound what a hostile
/// client can make the relay carry or check.
struct RoomLimits {
    /// Players at once; 0 takes the server's own number.
    std::size_t players = 0;
    /// Further connections from an address that holds this many are ignored before they take an entry. Players behind
    /// one shared address count together; 0 leaves an address unbounded.
    std::size_t connectionsPerAddress = limit::RoomConnectionsPerAddress.builtIn;
    /// The same for an IPv4 network of 256 addresses (a /24), so that one host's block of addresses cannot fill the
    /// server or the rooms of a scene either.
    std::size_t connectionsPerNetwork = limit::RoomConnectionsPerNetwork.builtIn;
    /// The largest message that the server sends, in fragments where it must. Far more than the room list of a full
    /// server; a longer list is cut to what fits, the rooms with seats first.
    std::size_t sendBytes = 128 * 1024;
    /// A member whose unacknowledged data passes this is dropped, so that one who stops answering neither piles up
    /// the server's memory nor makes each turn of the relay walk a long queue. Room for two of the largest messages,
    /// and for seconds of what a busy room sends a player who answers. Each message counts what the transport
    /// allocates for it besides its bytes.
    std::size_t unacknowledgedBytes = limit::RoomUnacknowledgedBytes.builtIn;
    /// The same in messages, since the transport walks each waiting message on every turn however small it is: room
    /// for the bursts that the message allowance lets two others send a member at once.
    std::size_t unacknowledgedMessages = limit::RoomUnacknowledgedMessages.builtIn;
    /// What all members together may leave unacknowledged, in messages and in bytes. Past either, the member with the
    /// most waiting is dropped, so that many silent members cannot slow the relay for every room before each one
    /// reaches its own bound. A member who answers holds a few messages.
    std::size_t serverUnacknowledgedMessages = limit::RoomServerUnacknowledgedMessages.builtIn;
    std::size_t serverUnacknowledgedBytes = limit::RoomServerUnacknowledgedBytes.builtIn;
    /// A lobby member is sent the latest room list at most once in this many milliseconds, however often it changes.
    std::size_t listIntervalMs = limit::RoomListIntervalMs.builtIn;
    /// Messages that a connection may send ahead of the one that the server waits for, which the transport holds
    /// until that one comes: a few for one that has not been admitted, which sends nothing but its credentials, and
    /// for a player what the message allowance lets come at once on a link that lost a datagram.
    std::size_t strangerMessagesAhead = limit::RoomStrangerMessagesAhead.builtIn;
    std::size_t memberMessagesAhead = limit::RoomMemberMessagesAhead.builtIn;
    /// The bytes of those messages that the transport holds for one connection. Past them it drops a message
    /// unacknowledged, which its sender sends again. A client's transport has no more than this unacknowledged, so the
    /// message that one lost is taken in; a connection holds this, and the players of a full server together no more
    /// than what it may leave unacknowledged.
    std::size_t heldBytes = limit::RoomHeldBytes.builtIn;
    /// Connections of one address, and of one /24 network, that have not been admitted yet, so that forged or silent
    /// handshakes from a few hundred networks cannot take the table's every entry, nor one address its network's
    /// share. A player is admitted within a round trip or two; one that finds no room asks again. 0 for no limit.
    std::size_t strangersPerAddress = limit::RoomStrangersPerAddress.builtIn;
    std::size_t strangersPerNetwork = limit::RoomStrangersPerNetwork.builtIn;
    /// Failed authentications of one address that are checked; after that one more each `failureRefillSeconds`.
    /// Opening sealed credentials is the costly part of coming in, so an address beyond it is refused before that.
    /// A game whose token has ended tries again every 5 seconds, so this refills faster than two such games behind
    /// one address fail, and the players beside them still get in.
    double freeFailures = 8;
    double failureRefillSeconds = 2;
    /// Requests to connect that one turn of the relay takes in; further ones are ignored, and a real client asks
    /// again. The transport walks its whole table for each request, so a burst of thousands would hold up the messages
    /// of the players in for tens of milliseconds.
    std::size_t handshakesPerTurn = 64;
    /// The transport pings once in half a second when it has nothing else to send; far faster is an attack.
    double pingsPerSecond = 10;
    double pingBurst = 40;
    /// Everything that a connection's datagrams carry but acknowledgements: its messages (themselves held to 100 a
    /// second), pings and the transport's own commands, repeated or not. Acknowledgements are held to one for each
    /// reliable command that the connection was sent, and as many again as this allows for ones sent more than once.
    double commandsPerSecond = 1000;
    double commandBurst = 4000;

    /// Whether a member who has this waiting is to be dropped.
    bool Overdrawn(const Waiting& member) const {
        return member.bytes > unacknowledgedBytes || member.messages > unacknowledgedMessages;
    }
    /// Whether all members together have more waiting than the server holds, after what those to be dropped hold.
    bool ServerOverdrawn(const Waiting& all) const {
        return all.bytes > serverUnacknowledgedBytes || all.messages > serverUnacknowledgedMessages;
    }
    /// Whether a room list for a member in the lobby waits for the member to take in what it has been sent.
    bool HoldsLists(const Waiting& member) const {
        return member.bytes > unacknowledgedBytes / 4 || member.messages > unacknowledgedMessages / 4;
    }
};

}  // namespace server
