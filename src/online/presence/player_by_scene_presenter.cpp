/*
 * Exchanges the hero's state with the room in two ways: player properties hold position and
 * direction, while remote calls carry name, weapon, target, looks and activity. On joining, the
 * hero is introduced to everyone, and each later newcomer gets an introduction of their own; in
 * between, change events send just the part that changed. Incoming calls are checked against their
 * sender and handed to that player's ghost. Sending needs both a room and a hero, which the event
 * handlers check before they call the senders.
 */
#include "online/presence/player_by_scene_presenter.h"

#include "economy/stats/stats_collection_services.h"
#include "foundation/components/nickname.h"
#include "foundation/enums.h"
#include "hero/hero_service.h"
#include "hero/movement/movement_control.h"
#include "hero/movement/target_control_service.h"
#include "hero/view/cosmetic_controllers.h"
#include "hero/view/player_character.h"
#include "online/presence/net_player_cash_service.h"
#include "online/presence/network_player_sync.h"
#include "online/presence/presence_protocol.h"
#include "platform/room_client.h"
#include "ports/hud.h"
#include "progression/heroes/mtx_service.h"

namespace game {
namespace {

const std::string Everyone;

// Requires an existing hero view, which `IsPresent` establishes; callers check that first.
PlayerCharacter& Hero() {
    return *HeroService::Instance->View();
}

// A hero without a movement target is reported as heading for the cell it stands on, so there is
// always a cell to send.
engine::Cell HeroTarget() {
    return Hero().movementControl->Target().value_or(engine::Cell::At(Hero().Position()));
}

}  // namespace

PlayerByScenePresenter::PlayerByScenePresenter(platform::RoomClient& rooms, NetPlayerCashService& ghosts)
    : _rooms(rooms), _netPlayerCashService(ghosts) {}

void PlayerByScenePresenter::Initialize() {
    _rooms.OnJoinedRoom.Subscribe(this, &PlayerByScenePresenter::OnJoinedRoom);
    _rooms.OnPlayerEntered.Subscribe(this, &PlayerByScenePresenter::OnPlayerEntered);
    _rooms.OnRemoteCall.Subscribe(this, &PlayerByScenePresenter::OnRemoteCall);
    TargetControlService::Instance->ChangedTarget.Subscribe(this, &PlayerByScenePresenter::UpdateTargetPos);

    // Ties a change event to one of the senders. Presence is tested at each event, not at
    // subscription, because the hero and the room come and go.
    const auto relay = [this](engine::Event<>& change, void (PlayerByScenePresenter::*send)(const Receiver&)) {
        change.Subscribe(this, [this, send] {
            if (IsPresent()) (this->*send)(Everyone);
        });
    };
    relay(MtxService::Instance->ChangedMtx, &PlayerByScenePresenter::SendCosmetics);
    relay(HeroService::Instance->OnChangedAutoFight, &PlayerByScenePresenter::SendAutoAttack);
    relay(HeroService::Instance->OnChangedWeaponType, &PlayerByScenePresenter::SendWeaponType);
}

void PlayerByScenePresenter::UpdateStrtgSim() {
    if (IsPresent()) SendActivity(Everyone);
}

void PlayerByScenePresenter::ResetPos() {
    // X and Y keep their old values; Z alone tells that they no longer apply, until
    // `UpdateNetProps` sets it back to 0.
    _rooms.SetProperties({{presence::PositionZ, presence::Leaving}});
}

void PlayerByScenePresenter::OnJoinedRoom() {
    if (!IsPresent()) return;
    UpdateNetProps();
    Introduce(Everyone);
}

void PlayerByScenePresenter::OnPlayerEntered(const platform::RoomPlayer& player) {
    if (!IsPresent() || player.userId == _rooms.UserId()) return;
    UpdateNetProps();
    _netPlayerCashService.CheckPlayer(player.userId);
    Introduce(player.userId);
}

void PlayerByScenePresenter::OnRemoteCall(const platform::RemoteCall& call) {
    const auto* claimedId = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
    // The first argument has to be the sender's own id, so a call cannot speak for another player,
    // and the player's own calls are dropped. The empty check comes first, as `front` needs an
    // element.
    if (call.viewId != presence::ViewId || !claimedId || *claimedId != call.senderId || *claimedId == _rooms.UserId()) {
        return;
    }
    if (NetworkPlayerSync* ghost = _netPlayerCashService.CheckPlayer(call.senderId)) {
        // The id is cut off: arguments of id, 3, 5 reach the ghost as 3, 5. The span points into
        // `call` and is valid only as long as it is.
        ghost->Receive(call.method, std::span(call.arguments).subspan(1));
    }
}

void PlayerByScenePresenter::Introduce(const Receiver& to) {
    Send(to, presence::Name, {Hero().nickname->Name()});
    SendWeaponType(to);
    if (to == Everyone) {
        UpdateTargetPos();
    } else {
        // Goes round `_cashTarget`, which records what went to everyone and must not change for a
        // single receiver.
        SendTarget(to);
    }
    SendCosmetics(to);
    SendAutoAttack(to);
    SendActivity(to);
    PlayerStatsCollectionService& stats = *PlayerStatsCollectionService::Instance;
    Send(to, presence::Speeds, {stats.GetValue(Stat::MoveSpeed), stats.GetValue(Stat::AtkSpd)});
}

// Publishes whole numbers; the sign of the horizontal scale gives the direction in which the hero
// faces.
void PlayerByScenePresenter::UpdateNetProps() {
    const engine::Vec2 position = Hero().Position();
    _rooms.SetProperties({{presence::PositionX, engine::ToInt(position.x)},
                          {presence::PositionY, engine::ToInt(position.y)},
                          {presence::PositionZ, 0},
                          {presence::Direction, engine::ToInt(Hero().GetObject().Scale().x)}});
}

void PlayerByScenePresenter::UpdateTargetPos() {
    // The target event may fire without a new cell; comparing with the last one sent saves a
    // property update and a call to the whole room.
    if (!IsPresent() || HeroTarget() == _cashTarget) return;
    _cashTarget = HeroTarget();
    UpdateNetProps();
    SendTarget(Everyone);
}

void PlayerByScenePresenter::SendTarget(const Receiver& to) {
    const engine::Cell target = HeroTarget();
    Send(to, presence::Target, {target.x, target.y});
}

void PlayerByScenePresenter::SendWeaponType(const Receiver& to) {
    const auto weapon = HeroService::Instance->weaponType();
    // The weapon is optional, so its absence travels as -1 in the same integer argument.
    Send(to, presence::Weapon, {weapon ? static_cast<std::int32_t>(*weapon) : presence::NoWeapon});
}

void PlayerByScenePresenter::SendCosmetics(const Receiver& to) {
    Send(to, presence::Skin, {Hero().skinController->CurrentSkinId().value_or("")});
    Send(to, presence::Wings, {Hero().wingsController->CurrentWingsId().value_or("")});
}

void PlayerByScenePresenter::SendAutoAttack(const Receiver& to) {
    Send(to, presence::AutoAttack, {HeroService::Instance->IsAutoFighting});
}

void PlayerByScenePresenter::SendActivity(const Receiver& to) {
    // Scenes may lack a HUD; the activity is then told as combat.
    const SkillName skill = IHud::Instance ? IHud::Instance->CurrentSkillName() : SkillName::Combat;
    Send(to, presence::Activity, {static_cast<std::int32_t>(skill)});
}

void PlayerByScenePresenter::Send(const Receiver& to, const char* method,
                                  std::vector<platform::CallArgument> arguments) {
    // Puts the id in front of every call, where `OnRemoteCall` on the receiving side expects it.
    arguments.insert(arguments.begin(), _rooms.UserId());
    _rooms.Call(to, presence::ViewId, method, std::move(arguments));
}

bool PlayerByScenePresenter::IsPresent() const {
    return _rooms.InRoom() && HeroService::Instance->View();
}

}  // namespace game
