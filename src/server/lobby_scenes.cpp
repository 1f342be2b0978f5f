/*
 * Sets a new room's seats and flags by whether its name yields a scene; other rooms keep the
 * requested flags.
 */
#include "server/lobby_scenes.h"

#include <algorithm>

#include "platform/protocol/scene_rooms.h"

namespace server {

using platform::RoomOptions;
using namespace platform::room;

SceneRooms::SceneRooms(std::optional<std::vector<std::string>> towns) : _towns(std::move(towns)) {}

RoomOptions SceneRooms::OptionsOf(std::string_view room, const RoomOptions& requested) const {
    const auto scene = SceneOfRoom(room);
    if (!scene) return {std::clamp(requested.maxPlayers, 1, MaxPlayers), requested.visible, requested.open};
    // With bounds 5 and 10, asking for 2 gives 5.
    if (!_towns) return {std::clamp(requested.maxPlayers, SceneSeats, TownSceneSeats), true, true};
    // An empty list, unlike none, makes no scene a town.
    const bool town = std::ranges::find(*_towns, *scene) != _towns->end();
    return {town ? TownSceneSeats : SceneSeats, true, true};
}

}  // namespace server
