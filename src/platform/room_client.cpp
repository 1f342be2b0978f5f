/*
 * Finds a room's player by user id, returning a pointer into `players` that changing the list can
 * invalidate.
 */
#include "platform/room_client.h"

#include <algorithm>

namespace platform {

const RoomPlayer* Room::Find(std::string_view userId) const {
    const auto found = std::ranges::find(players, userId, &RoomPlayer::userId);
    return found == players.end() ? nullptr : &*found;
}

}  // namespace platform
