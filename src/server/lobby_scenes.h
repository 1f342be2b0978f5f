#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/protocol/room_messages.h"

namespace server {

/// The rooms that the game asks for: "<scene>_Room<N>" with N from 0 to 99, and "<scene>_Room" once those are full.
/// Whoever creates one, it is listed, open and seats the game's own number, since the game takes the first that the
/// list shows with a free seat: a hidden, closed or smaller one would keep everyone else out of the scene.
class SceneRooms {
public:
    /// `towns` are the scenes whose rooms seat more. Without the list, a creator's number is kept within the game's.
    explicit SceneRooms(std::optional<std::vector<std::string>> towns = std::nullopt);

    /// The town scenes as the game's content lists them, or none known when it cannot be read.
    static SceneRooms FromContent(const std::string& contentFolder);

    /// Null for a room that the game does not make.
    static std::optional<std::string_view> SceneOf(std::string_view room);

    /// What a new room is set up with when its creator asks for `requested`.
    platform::RoomOptions OptionsOf(std::string_view room, const platform::RoomOptions& requested) const;

private:
    std::optional<std::vector<std::string>> _towns;
};

}  // namespace server
