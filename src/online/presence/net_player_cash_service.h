#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "engine/scene/prefab.h"
#include "ports/player_views.h"

namespace platform {
class RoomClient;
struct RoomPlayer;
}  // namespace platform

namespace game {

class NetworkPlayerSync;
class PlayerCharacter;
class PlayerDataStorageService;

/// Spawns the hero in every scene, and keeps a ghost for each other player in the room.
class NetPlayerCashService : public engine::Service,
                             public engine::Published<NetPlayerCashService>,
                             public IPlayerViews {
public:
    using engine::Published<NetPlayerCashService>::Instance;

    NetPlayerCashService(platform::RoomClient& rooms, PlayerDataStorageService& storage, engine::Prefab& heroTemplate);

    void OnSceneLoaded(const std::string& sceneName) override;

    /// The ghost of that player, made if need be. Null when they are not in the room, or no scene is ready for it.
    NetworkPlayerSync* CheckPlayer(const std::string& userId);
    void RemoveGhost(const std::string& userId);
    void CleanGhosts();

    /// Kept in the save.
    void SetHiddenOtherPlayers(bool hidden);

private:
    void SpawnPlayer();
    void SpawnGhost(const platform::RoomPlayer& player);
    /// Drops the ghosts of those who have gone, and shows or hides the rest.
    void GrandCheckPlayers();
    void UpdateLayers();

    platform::RoomClient& _rooms;
    PlayerDataStorageService& _storage;
    engine::Template<PlayerCharacter> _playerCharacterPrefab;
    engine::OrderedMap<std::string, engine::Handle<NetworkPlayerSync>> _netPlayers;
};

}  // namespace game
