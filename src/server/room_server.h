#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/protocol/secrets.h"
#include "server/clock.h"
#include "server/lobby_scenes.h"
#include "server/room_limits.h"

namespace server {

/// Carries the lobby's messages over UDP on a thread of its own, and admits only players with a room token.
class RoomServer {
public:
    struct Options {
        std::string address;
        /// 0 takes any free one.
        int port = 0;
        /// Its `players` are how many are in at once; the transport's table has room beside them for handshakes.
        RoomLimits limits;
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

    /// The UDP port that it listens on.
    virtual int Port() const = 0;
};

}  // namespace server
