#include "server/lobby_scenes.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace server {
namespace {

using platform::RoomOptions;
using namespace platform::room;

constexpr std::string_view Infix = "_Room";
constexpr char SceneList[] = "/Configs/ScenesWithoutSaveConfig.json";

/// As the game writes them: none, or 0 to 99 without leading zeros.
bool IsRoomNumber(std::string_view digits) {
    if (digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return false;
    return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SceneRooms::SceneRooms(std::optional<std::vector<std::string>> towns) : _towns(std::move(towns)) {}

SceneRooms SceneRooms::FromContent(const std::string& contentFolder) {
    const std::string path = contentFolder + SceneList;
    try {
        const auto text = engine::ReadFile(path);
        if (!text) throw std::runtime_error("there is no such file");
        const engine::Json config = engine::Json::Parse(*text);
        std::vector<std::string> towns;
        for (const engine::Json& scene : config["townScenes"].Items()) {
            towns.push_back(scene.AsString());
        }
        return SceneRooms(std::move(towns));
    } catch (const std::exception& error) {
        engine::Log::Warning(
            fmt::format("Cannot read the town scenes from {}: {}. A scene's room seats what its "
                        "creator asks, from {} to {}.",
                        path, error.what(), SceneSeats, TownSceneSeats));
        return SceneRooms();
    }
}

std::optional<std::string_view> SceneRooms::SceneOf(std::string_view room) {
    const std::size_t infix = room.rfind(Infix);
    if (infix == std::string_view::npos || infix == 0 || !IsRoomNumber(room.substr(infix + Infix.size()))) {
        return std::nullopt;
    }
    return room.substr(0, infix);
}

RoomOptions SceneRooms::OptionsOf(std::string_view room, const RoomOptions& requested) const {
    const auto scene = SceneOf(room);
    if (!scene) return {std::clamp(requested.maxPlayers, 1, MaxPlayers), requested.visible, requested.open};
    if (!_towns) return {std::clamp(requested.maxPlayers, SceneSeats, TownSceneSeats), true, true};
    const bool town = std::ranges::find(*_towns, *scene) != _towns->end();
    return {town ? TownSceneSeats : SceneSeats, true, true};
}

}  // namespace server
