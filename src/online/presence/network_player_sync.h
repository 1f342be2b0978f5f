#pragma once

#include <optional>
#include <span>
#include <string>

#include "economy/items/weapon_type.h"
#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "platform/protocol/room_messages.h"

namespace game {

class PlayerCharacter;

/// Makes the hero on its object the ghost of another player: it takes what its owner says and loops the matching
/// animation.
class NetworkPlayerSync : public engine::Component {
public:
    /// Applies a remote call of the owner's. Nothing in it is trusted: one that makes no sense is ignored.
    void Receive(std::string_view method, std::span<const platform::CallArgument> arguments);

    PlayerCharacter& View() const { return *_view; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _activity.Stop(); }

    void SetMyName(const std::string& name);
    void SetWeaponType(std::int32_t type);
    void SetTargetPos(std::int32_t x, std::int32_t y);
    void SetSkin(const std::string& id);
    void SetWings(const std::string& id);
    void SetAutoAtk(bool on) { _autoAtk = on; }
    void SetStrgSim(std::int32_t skill);
    void SetMoveSpeedAndAtkSpeed(float moveSpeed, float attackSpeed);

    engine::Routine PlayAnimByStanding();
    void ApplyStrtg();

    engine::Handle<PlayerCharacter> _view;
    engine::RoutineHandle _activity;
    float _atkSpeed = 1;
    SkillName _strategySimulation = SkillName::Combat;
    bool _autoAtk = false;
    std::optional<WeaponType> _weaponType;
};

}  // namespace game
