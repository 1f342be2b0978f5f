#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "platform/protocol/room_messages.h"

namespace platform {
class RoomClient;
struct RemoteCall;
}  // namespace platform

namespace game {

class NetPlayerCashService;

/// Tells the room what the hero is doing, and hands what the others tell to their ghosts.
class PlayerByScenePresenter : public engine::Service, public engine::Published<PlayerByScenePresenter> {
public:
    PlayerByScenePresenter(platform::RoomClient& rooms, NetPlayerCashService& ghosts);
    void Initialize() override;

    /// The HUD shows another skill.
    void UpdateStrtgSim();
    /// Marks the hero as leaving the scene.
    void ResetPos();

private:
    /// In the senders, an empty receiver stands for all other players.
    using Receiver = std::string;

    void OnJoinedRoom();
    void OnPlayerEntered(const platform::RoomPlayer& player);
    void OnRemoteCall(const platform::RemoteCall& call);

    void Introduce(const Receiver& to);
    void UpdateNetProps();
    void UpdateTargetPos();
    void SendTarget(const Receiver& to);
    void SendWeaponType(const Receiver& to);
    void SendCosmetics(const Receiver& to);
    void SendAutoAttack(const Receiver& to);
    void SendActivity(const Receiver& to);
    void Send(const Receiver& to, const char* method, std::vector<platform::CallArgument> arguments);
    /// In a room, with a hero to tell of.
    bool IsPresent() const;

    platform::RoomClient& _rooms;
    NetPlayerCashService& _netPlayerCashService;
    /// The last target that went to everyone.
    engine::Cell _cashTarget;
};

}  // namespace game
