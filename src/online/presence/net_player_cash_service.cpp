/*
 * Creates the hero on each scene load outside start-up, and ghosts on demand when CheckPlayer is
 * asked for someone in the room. The map from user id to ghost is the shared state: leaving
 * players, scene changes and leaving the room all take entries out of it. Handles in it can
 * outlive their objects, so they are tested before use.
 */
#include "online/presence/net_player_cash_service.h"

#include "foundation/save/player_data_storage_service.h"
#include "foundation/scene_names.h"
#include "foundation/scenes/positioner_service.h"
#include "hero/hero_service.h"
#include "hero/movement/movement_control.h"
#include "hero/view/player_character.h"
#include "online/presence/network_player_sync.h"
#include "online/presence/presence_protocol.h"
#include "platform/room_client.h"

namespace game {
namespace {

constexpr int LAYERS_Count = 100;
/// Leaves room for the wings behind each body and the weapon in front.
constexpr int LAYER_Step = 4;
// That is 100 times 4, or 400. Ghosts count down from it, 396, 392 and so on, which keeps them all
// behind the hero; the hundredth gets 0.
constexpr int HeroOrder = LAYERS_Count * LAYER_Step;

engine::Vec2 PositionOf(const platform::RoomPlayer& player) {
    const auto x = player.Property(presence::PositionX);
    const auto y = player.Property(presence::PositionY);
    // A player without a full position, or marked as leaving, starts at the spawn point. A missing
    // Z counts as leaving.
    if (!x || !y || player.Property(presence::PositionZ).value_or(presence::Leaving) == presence::Leaving) {
        return PositionerService::Instance->SpawnPoint();
    }
    const auto bounded = [](std::int32_t value) {
        return static_cast<float>(std::clamp(value, -presence::MaxCoordinate, presence::MaxCoordinate));
    };
    return {bounded(*x), bounded(*y)};
}

}  // namespace

NetPlayerCashService::NetPlayerCashService(platform::RoomClient& rooms, PlayerDataStorageService& storage,
                                           engine::Prefab& heroTemplate)
    : _rooms(rooms), _storage(storage), _playerCharacterPrefab(&heroTemplate) {
    rooms.OnPlayerLeft.Subscribe(this, [this](const platform::RoomPlayer& player) { RemoveGhost(player.userId); });
    rooms.OnLeftRoom.Subscribe(this, &NetPlayerCashService::CleanGhosts);
}

void NetPlayerCashService::OnSceneLoaded(const std::string& sceneName) {
    if (scenes::IsStartUp(sceneName)) return;
    // Empties the map as well, so that CheckPlayer builds the ghosts anew in this scene.
    CleanGhosts();
    SpawnPlayer();
}

NetworkPlayerSync* NetPlayerCashService::CheckPlayer(const std::string& userId) {
    // An entry whose ghost was destroyed still counts as contained. This call then only drops it
    // and returns null, and the next one spawns a new ghost.
    if (!_netPlayers.Contains(userId) && PositionerService::Instance->NetReady() && _rooms.InRoom()) {
        if (const platform::RoomPlayer* player = _rooms.CurrentRoom()->Find(userId)) SpawnGhost(*player);
    }
    // Also applies the hidden setting to a ghost just made, which SpawnGhost does not look at.
    GrandCheckPlayers();
    return _netPlayers.GetOr(userId).Get();
}

void NetPlayerCashService::RemoveGhost(const std::string& userId) {
    if (const auto ghost = _netPlayers.GetOr(userId)) ghost->GetObject().Destroy();
    // An unknown id changes nothing, so the layers are renumbered only when an entry really went.
    if (_netPlayers.Remove(userId)) UpdateLayers();
}

void NetPlayerCashService::CleanGhosts() {
    // The map is emptied before the first object is destroyed, so code that runs during
    // destruction finds no half-cleared entries.
    for (const auto& [userId, ghost] : std::exchange(_netPlayers, {})) {
        if (ghost) ghost->GetObject().Destroy();
    }
}

void NetPlayerCashService::SetHiddenOtherPlayers(bool hidden) {
    _storage.Model().Settings.hiddenOtherPlayers = hidden;
    GrandCheckPlayers();
}

void NetPlayerCashService::SpawnPlayer() {
    PlayerCharacter& hero = _playerCharacterPrefab.Instantiate(PositionerService::Instance->SpawnPoint());
    hero.SetSortingOrder(HeroOrder);
    HeroService::Instance->BindView(hero);
}

void NetPlayerCashService::SpawnGhost(const platform::RoomPlayer& player) {
    PlayerCharacter& view = _playerCharacterPrefab.Instantiate(PositionOf(player));
    // Whatever looks for the player by tag means the local hero.
    view.GetObject().SetTag("OtherPlayer");
    view.GetObject().SetName("OtherPlayer");
    // Only the sign counts: -3 faces -1 and 7 faces 1. Zero or a missing value keeps the
    // template's facing.
    if (const int direction = player.Property(presence::Direction).value_or(0)) view.Scale(direction < 0 ? -1 : 1);
    _netPlayers.Add(player.userId, &view.GetObject().AddComponent<NetworkPlayerSync>());
    UpdateLayers();
}

void NetPlayerCashService::GrandCheckPlayers() {
    if (!_rooms.InRoom()) return CleanGhosts();
    // Collected first, because RemoveGhost changes the map that the loop is walking.
    std::vector<std::string> gone;
    for (const auto& [userId, ghost] : _netPlayers) {
        if (ghost && _rooms.CurrentRoom()->Find(userId)) {
            ghost->GetObject().SetActive(!_storage.Model().Settings.hiddenOtherPlayers);
        } else {
            gone.push_back(userId);
        }
    }
    for (const std::string& userId : gone) RemoveGhost(userId);
}

// Numbers all ghosts afresh in map order. Of three at 396, 392 and 388, when the second leaves,
// the third moves up to 392.
void NetPlayerCashService::UpdateLayers() {
    int order = HeroOrder;
    for (const auto& [userId, ghost] : _netPlayers) {
        if (ghost) ghost->View().SetSortingOrder(order -= LAYER_Step);
    }
}

}  // namespace game
