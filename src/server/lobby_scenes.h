#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/protocol/room_messages.h"

namespace server {

/// How the rooms that the game asks for are set up. Whoever creates one, it is listed, open and seats the game's own
/// number, since the game takes the first that the list shows with a free seat: a hidden, closed or smaller one would
/// keep everyone else out of the scene.
class SceneRooms {
public:
    /// `towns` are the scenes whose rooms seat more. Without the list, a creator's number is kept within the game's.
    explicit SceneRooms(std::optional<std::vector<std::string>> towns = std::nullopt);

    /// What a new room is set up with when its creator asks for `requested`.
    platform::RoomOptions OptionsOf(std::string_view room, const platform::RoomOptions& requested) const;

private:
    std::optional<std::vector<std::string>> _towns;
};

}  // namespace server
