#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace server {

/// Gives up the transport's handshakes that are never finished, as from a forged address, which the transport would
/// keep for about half a minute. It tells nothing of a handshake until it is done, so this reads two fields of each
/// entry of its table: `state`, for whether the entry is in a handshake, and `connectID`, which tells a new attempt on
/// the entry from the one seen before.
class HandshakeSweep {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    /// Reading every entry costs more than each turn should, so the table is read once in `interval`, and at once when
    /// handshakes have begun, so that each is timed from about when it began.
    /// `reset` ends a handshake silently.
    HandshakeSweep(_ENetHost* host, Duration limit, Duration interval, std::function<void(_ENetPeer*)> reset);

    /// Resets, silently, each entry in a handshake for longer than the limit, and returns how many are under way.
    std::size_t Sweep(Time now, bool begun);

private:
    struct Seen {
        bool inHandshake = false;
        std::uint32_t connectId = 0;
        Time since;
    };

    _ENetHost* _host;
    Duration _limit, _interval;
    std::function<void(_ENetPeer*)> _reset;
    /// By the entry's index in the table.
    std::vector<Seen> _seen;
    std::size_t _underWay = 0;
    Time _nextWalk;
};

}  // namespace server
