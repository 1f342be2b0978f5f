#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "platform/protocol/room_messages.h"
#include "ports/room_service.h"

namespace platform {
class BackendClient;
class RoomClient;
}  // namespace platform

namespace game {

class PlayerDataStorageService;
class PlayfabService;
class ScenesWithoutSaveConfig;

/// Keeps a registered player in a room of the scene that they are in: decides when to connect, which room to join and
/// when to leave, and repairs a lost connection.
class PhotonService : public engine::Service, public engine::Published<PhotonService>, public IRoomService {
public:
    using engine::Published<PhotonService>::Instance;

    PhotonService(platform::RoomClient& rooms, platform::BackendClient& backend, PlayfabService& account,
                  PlayerDataStorageService& storage, const ScenesWithoutSaveConfig& sceneLists,
                  std::string applicationId);

    void LeaveRoomForSceneChange() override;

    /// The connection to the other players was lost, and the room of this scene is not yet regained: those that were
    /// seen have gone from the scene with it, which the player should hear of.
    bool LostTheOthers() const { return _lostTheOthers; }

    /// False for the scenes in which a player is always alone.
    static bool HasRooms(std::string_view scene);
    /// The scene's lowest-numbered room that is new or has a free seat, and has not refused the player since they
    /// came into the scene.
    static std::string GetRoomName(const std::string& scene, const std::vector<platform::RoomInfo>& rooms,
                                   const std::vector<std::string>& refused = {});

private:
    void SubscribeToRooms();
    void OnPlayFabAnonymousChecked(bool isAnonymous);
    void AuthenticateWithPhoton(const std::string& token);
    void ProcessRoomList(const std::vector<platform::RoomInfo>& rooms);
    void HandleJoinedRoom();
    void HandleJoinRefused();
    void HandleDisconnected();
    void OnSceneLoaded();
    void CompareSceneAndRoomName();
    void CentralLeaveRoom();
    void TryRepair();
    bool IsTimeCheater() const;

    platform::RoomClient& _rooms;
    platform::BackendClient& _backend;
    PlayerDataStorageService& _storage;
    const ScenesWithoutSaveConfig& _sceneLists;
    std::string _applicationId;
    /// Whether the next room list may lead to a join.
    bool _readyToEntering = true;
    /// Whether the repair step should reconnect.
    bool _needChecking = false;
    /// False from a request to leave until it is confirmed.
    bool _canLeaving = true;
    /// The room last asked for, and those of this scene that turned the player away, which are not asked for again
    /// while others are left: a room that the list shows with a free seat may still refuse.
    std::string _joining;
    std::vector<std::string> _refusedRooms;
    /// In a room that the player did not ask to leave.
    bool _heldRoom = false;
    bool _lostTheOthers = false;
};

}  // namespace game
