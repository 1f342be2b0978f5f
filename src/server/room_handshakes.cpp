/*
 * Times the handshakes in the host's peer table by walking it and comparing each entry with what
 * the last walk saw. Between walks it answers with the last count.
 */
#include "server/room_handshakes.h"

#include <enet/enet.h>

#include <utility>

namespace server {

HandshakeSweep::HandshakeSweep(ENetHost* host, Duration limit, Duration interval, std::function<void(ENetPeer*)> reset)
    : _host(host), _limit(limit), _interval(interval), _reset(std::move(reset)), _seen(host->peerCount) {}

std::size_t HandshakeSweep::Sweep(Time now, bool begun) {
    if (!begun && now < _nextWalk) return _underWay;
    _nextWalk = now + _interval;
    _underWay = 0;
    for (std::size_t i = 0; i < _host->peerCount; ++i) {
        ENetPeer& peer = _host->peers[i];
        Seen& seen = _seen[i];
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer.state != ENET_PEER_STATE_CONNECTION_PENDING) {
            seen.inHandshake = false;
        } else if (!seen.inHandshake || seen.connectId != peer.connectID) {
            // A new connectID means that another attempt has taken the entry, so its time starts
            // afresh.
            seen = {true, peer.connectID, now};
            ++_underWay;
        } else if (now - seen.since > _limit) {
            _reset(&peer);  // Silently, since the address may be forged.
            // Cleared so that whatever handshake the next walk finds here gets the full limit.
            seen.inHandshake = false;
        } else {
            ++_underWay;
        }
    }
    return _underWay;
}

}  // namespace server
