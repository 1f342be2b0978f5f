/*
 * Keeps the player in a room of the current scene by a chain of events: the account check fetches
 * a token, the token connects, the connection enters the lobby, the lobby's room list leads to a
 * join, and the joined room is compared with the scene. Loading a scene enters the chain again at
 * the lobby. The handlers share flags that arm the next join, ask the repeating repair step to
 * reconnect, and hold back a second leave request until the first is confirmed. A save marked as a
 * time cheater's stops the account, token, list, scene and repair steps.
 */
#include "online/presence/photon_service.h"

#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "foundation/analytics/crash_reporting.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/signals.h"
#include "online/login/playfab_service.h"
#include "online/presence/player_by_scene_presenter.h"
#include "platform/protocol/scene_rooms.h"
#include "platform/room_client.h"

namespace game {
namespace {

using engine::SignalBus;
using platform::RoomInfo;
using platform::RoomPlayer;

/// Seconds between two runs of the repair step.
constexpr float TIME_RECONNECTEDS = 5;
// Seconds to wait after a refused join before the lobby is entered again, so that repeated
// refusals do not become a tight loop of requests.
constexpr float SecondsAfterRefusal = 1;
/// Seats in a town's room, and in any other.
constexpr int PLAYER_CITY_ROOM = platform::room::TownSceneSeats, PLAYER_ROOM = platform::room::SceneSeats;
/// A scene whose name holds one of these has no rooms.
constexpr char BOSS_ROOM[] = "boss", TOWER_ROOM[] = "tower";

// Passes a player event of the room client on as a signal; the signal type is the only difference
// between its three uses.
template <class Signal>
void Announce(const RoomPlayer& player) {
    // The signal holds just a pointer to the player handed in, so a listener that needs the data
    // later has to copy it.
    SignalBus::Instance->Fire(Signal{&player});
}

}  // namespace

PhotonService::PhotonService(platform::RoomClient& rooms, platform::BackendClient& backend, PlayfabService& account,
                             PlayerDataStorageService& storage, const ScenesWithoutSaveConfig& sceneLists,
                             std::string applicationId)
    : _rooms(rooms),
      _backend(backend),
      _storage(storage),
      _sceneLists(sceneLists),
      _applicationId(std::move(applicationId)) {
    SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &PhotonService::OnSceneLoaded);
    SignalBus::Instance->Subscribe<AppPausedSignal>(this, [this] { _needChecking = true; });
    account.OnAnonymousChecked.Subscribe(this, &PhotonService::OnPlayFabAnonymousChecked);
    SubscribeToRooms();
    // `_needChecking` starts out false, so this first run has nothing to reconnect; it sets the
    // repeating timer going.
    TryRepair();
}

void PhotonService::LeaveRoomForSceneChange() {
    if (!_rooms.InRoom()) return;
    _readyToEntering = true;
    // Must come before the leave request: the mark is a player property that the others in this
    // room are meant to see.
    PlayerByScenePresenter::Instance->ResetPos();
    CentralLeaveRoom();
}

// The two named scenes are compared whole, the other two words anywhere in the name, so "boss_2"
// would have no rooms either.
bool PhotonService::HasRooms(std::string_view scene) {
    return scene != scenes::Outskirts && scene != scenes::FirstBoss && scene.find(BOSS_ROOM) == std::string::npos &&
           scene.find(TOWER_ROOM) == std::string::npos;
}

// Tries the numbers from 0 upwards; a name missing from the list counts as a new room. With room 0
// full, room 1 refused and room 2 unlisted, the result is room 2.
std::string PhotonService::GetRoomName(const std::string& scene, const std::vector<RoomInfo>& rooms,
                                       const std::vector<std::string>& refused) {
    for (int number = 0; number < platform::room::SceneRoomNumbers; ++number) {
        const std::string name = platform::room::SceneRoomName(scene, number);
        if (std::ranges::find(refused, name) != refused.end()) continue;
        const auto room = std::ranges::find(rooms, name, &RoomInfo::name);
        if (room == rooms.end() || room->playerCount < room->maxPlayers) return name;
    }
    // Every numbered room is full or has refused. This name is not compared with `refused`, so the
    // caller has to do that.
    return platform::room::SceneRoomName(scene, std::nullopt);
}

void PhotonService::SubscribeToRooms() {
    _rooms.OnConnectedToMaster.Subscribe(this, [this] { _rooms.JoinLobby(); });
    _rooms.OnRoomList.Subscribe(this, &PhotonService::ProcessRoomList);
    _rooms.OnJoinedRoom.Subscribe(this, &PhotonService::HandleJoinedRoom);
    _rooms.OnJoinRefused.Subscribe(this, &PhotonService::HandleJoinRefused);
    _rooms.OnLeftRoom.Subscribe(this, [this] { _canLeaving = true; });
    _rooms.OnDisconnected.Subscribe(this, &PhotonService::HandleDisconnected);
    _rooms.OnPlayerEntered.Subscribe(this, Announce<PlayerJoinedSignal>);
    _rooms.OnPlayerLeft.Subscribe(this, Announce<PlayerLeftSignal>);
    _rooms.OnPlayerPropertiesChanged.Subscribe(this, Announce<PlayerPropertiesUpdatedSignal>);
}

void PhotonService::OnPlayFabAnonymousChecked(bool isAnonymous) {
    if (IsTimeCheater()) return;
    engine::Log::Info("PlayFab authenticated. Requesting photon token...");
    // An anonymous account gets no token, and so this path does not connect it.
    if (isAnonymous) return;
    _backend.GetRoomToken(_applicationId, [this](const platform::Result<std::string>& token) {
        if (!token) return CrashReporting::ReportNonFatal(token.Error().Report());
        AuthenticateWithPhoton(*token);
    });
}

void PhotonService::AuthenticateWithPhoton(const std::string& token) {
    if (IsTimeCheater()) return;
    engine::Log::Info("The room token was acquired");
    _rooms.Connect(_backend.PlayerId(), token);
}

void PhotonService::ProcessRoomList(const std::vector<RoomInfo>& rooms) {
    const std::string& scene = engine::World::SceneName();
    // While a scene is loading there is no hero to show; the list is asked for again afterwards.
    if (IsTimeCheater() || !HasRooms(scene) || !PositionerService::Instance->NetReady()) return;
    // The flag is used up only when the client is ready, because `&&` stops before the exchange
    // otherwise. One arming gives one join: further lists that arrive while it is under way take
    // the other branch.
    if (_rooms.IsConnectedAndReady() && std::exchange(_readyToEntering, false)) {
        const int limit = _sceneLists.IsTownScene(scene) ? PLAYER_CITY_ROOM : PLAYER_ROOM;
        _joining = GetRoomName(scene, rooms, _refusedRooms);
        // When every room has turned the player away, the list may have changed since: all are tried again.
        if (std::ranges::find(_refusedRooms, _joining) != _refusedRooms.end()) {
            // Numbered names that refused are skipped, so a refused result can only be the
            // fallback without a number.
            _refusedRooms.clear();
            _joining = GetRoomName(scene, rooms);
        }
        _rooms.JoinOrCreateRoom(_joining, {.maxPlayers = limit});
    } else {
        // Has no effect while the connection stands, since the repair step looks at this flag only
        // when disconnected.
        _needChecking = true;
    }
}

void PhotonService::HandleJoinedRoom() {
    _refusedRooms.clear();
    _heldRoom = true;
    _lostTheOthers = false;
    engine::Log::Info("✅ Successfully joined room: " + _rooms.CurrentRoom()->name);
    // The scene may have changed while the join was under way; the room is then left again.
    CompareSceneAndRoomName();
}

void PhotonService::HandleJoinRefused() {
    _refusedRooms.push_back(_joining);
    // The list that led to this join used up the flag; unless it is set again, the next list would
    // not lead to another attempt.
    _readyToEntering = true;
    engine::Tween::Delay(this, SecondsAfterRefusal, [this] { _rooms.JoinLobby(); });
}

void PhotonService::HandleDisconnected() {
    // Only a room that was held is a loss; a connection that never got so far showed nobody.
    if (std::exchange(_heldRoom, false)) _lostTheOthers = true;
    _needChecking = true;
    _readyToEntering = true;
    // A leave request may still be waiting for its confirmation; without this reset, a lost
    // confirmation would block all later leaving.
    _canLeaving = true;
}

void PhotonService::OnSceneLoaded() {
    _refusedRooms.clear();
    if (!HasRooms(engine::World::SceneName())) _lostTheOthers = false;  // Nobody is seen here anyway.
    if (IsTimeCheater()) return;
    CompareSceneAndRoomName();
    _rooms.JoinLobby();
}

// Leaves a room that belongs to another scene. Without any room it still arms the next join.
void PhotonService::CompareSceneAndRoomName() {
    const platform::Room* room = _rooms.CurrentRoom();
    // By the whole scene, so that a room of "1.10" is not taken for one of "1.1".
    if (room && platform::room::SceneOfRoom(room->name) == engine::World::SceneName()) return;
    _readyToEntering = true;
    CentralLeaveRoom();
}

void PhotonService::CentralLeaveRoom() {
    // The flags drop only if the client accepts the request. Clearing `_heldRoom` here keeps a
    // later disconnection from counting as a loss of the others.
    if (_canLeaving && _rooms.LeaveRoom()) _canLeaving = _heldRoom = false;
}

void PhotonService::TryRepair() {
    if (IsTimeCheater()) return;
    // The flag is cleared only when the client is disconnected, so a request raised while
    // connected, such as by a pause, stays until it is needed.
    if (!_rooms.IsConnected() && std::exchange(_needChecking, false)) _rooms.Reconnect();
    engine::Tween::Delay(this, TIME_RECONNECTEDS, [this] { TryRepair(); });
}

bool PhotonService::IsTimeCheater() const {
    return _storage.Model().Meta.timeCheater;
}

}  // namespace game
