#pragma once

#include <memory>

#include "platform/protocol/server_address.h"
#include "platform/room_client.h"

namespace platform {

/// A client of our own server's rooms. It holds no socket until it connects.
std::unique_ptr<RoomClient> MakeUdpRoomClient(ServerAddress server);

}  // namespace platform
