#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/protocol/secrets.h"
#include "server/clock.h"
#include "server/lobby_scenes.h"

namespace server {

/// Carries the lobby's messages over UDP on a thread of its own, and admits only players with a room token.
class RoomServer {
public:
    struct Options {
        std::string address;
        int port = 0;
        /// Players at once. The transport's table has room beside them for handshakes under way.
        std::size_t maxConnections = 0;
        /// Further connections from an address that holds this many are ignored.
        std::size_t maxConnectionsPerAddress = 0;
        platform::SealKeys keys;
        /// Called on a thread of its own, never the relay's: to admit a player, and every few seconds again for each
        /// player in, who is dropped once it fails. A fault that it throws refuses an admission but keeps a player in.
        std::function<bool(const std::string& userId, const std::string& token)> isValidToken;
        SceneRooms sceneRooms;
        SteadyClock now = std::chrono::steady_clock::now;
    };

    /// Null when the port cannot be bound.
    static std::unique_ptr<RoomServer> Start(Options options);

    virtual ~RoomServer() = default;
};

}  // namespace server
