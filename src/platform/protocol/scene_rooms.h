#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The rooms in which the players of one scene meet, as the game asks for them and the server knows them.
namespace platform::room {

/// The numbered rooms of a scene, "<scene>_Room0" to "<scene>_Room99"; then "<scene>_Room", however full.
inline constexpr int SceneRoomNumbers = 100;

/// The room of that number, or the last one for none.
std::string SceneRoomName(std::string_view scene, std::optional<int> number);

/// The scene whose room it is; null for a room that the game does not make.
std::optional<std::string_view> SceneOfRoom(std::string_view room);

}  // namespace platform::room
