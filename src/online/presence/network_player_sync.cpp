/*
 * Applies the calls sent by another player to that player's ghost. Receive picks the setter by
 * name, Apply checks the number and types of the arguments, and the setters check the values;
 * whatever fails is dropped without notice. Weapon and activity are kept in fields, from which
 * ApplyStrtg sets the pose. Meanwhile a routine keeps replaying the standing animation at the pace
 * of the attack speed.
 */
#include "online/presence/network_player_sync.h"

#include "foundation/components/nickname.h"
#include "hero/combat/auto_attacker.h"
#include "hero/damage/attack_receiver.h"
#include "hero/movement/movement_control.h"
#include "hero/view/cosmetic_controllers.h"
#include "hero/view/player_animation.h"
#include "hero/view/player_character.h"
#include "online/presence/presence_protocol.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"

namespace game {
namespace {

using Arguments = std::span<const platform::CallArgument>;

constexpr std::size_t MaxNameLength = 12;

/// Calls the method if the arguments are exactly of its types.
template <class... Parameters>
void Apply(NetworkPlayerSync& ghost, void (NetworkPlayerSync::*method)(Parameters...), Arguments arguments) {
    // Must come before the arguments are read, since next() does not check for the end:
    // SetTargetPos with one argument would read past it.
    if (arguments.size() != sizeof...(Parameters)) return;
    auto next = [at = arguments.begin()]() mutable { return &*at++; };
    // Braces guarantee evaluation from left to right, so each type meets its own argument; the
    // order in a plain function call would be unspecified. A wrong type yields null.
    const std::tuple found{std::get_if<std::decay_t<Parameters>>(next())...};
    std::apply(
        [&](const auto*... values) {
            // A single null drops the whole call, so a setter never runs with part of its
            // arguments.
            if ((values && ...)) (ghost.*method)(*values...);
        },
        found);
}

template <class Enum>
std::optional<Enum> ToEnum(std::int32_t number) {
    const auto value = static_cast<Enum>(number);
    // The cast accepts any number, so the result is compared with the values the enum really has.
    return std::ranges::count(engine::EnumValues<Enum>(), value) > 0 ? std::optional(value) : std::nullopt;
}

/// An honest name holds only letters, so nothing is lost by keeping to printable ASCII without tag brackets.
std::string PlainName(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        // The limit counts kept characters only: "a<b>c" becomes "abc" and uses three of the
        // twelve.
        if (c >= ' ' && c <= '~' && c != '<' && c != '>' && plain.size() < MaxNameLength) plain += c;
    }
    return plain;
}

}  // namespace

void NetworkPlayerSync::Receive(std::string_view method, Arguments arguments) {
    if (method == presence::Name) Apply(*this, &NetworkPlayerSync::SetMyName, arguments);
    if (method == presence::Weapon) Apply(*this, &NetworkPlayerSync::SetWeaponType, arguments);
    if (method == presence::Target) Apply(*this, &NetworkPlayerSync::SetTargetPos, arguments);
    if (method == presence::Skin) Apply(*this, &NetworkPlayerSync::SetSkin, arguments);
    if (method == presence::Wings) Apply(*this, &NetworkPlayerSync::SetWings, arguments);
    if (method == presence::AutoAttack) Apply(*this, &NetworkPlayerSync::SetAutoAtk, arguments);
    if (method == presence::Activity) Apply(*this, &NetworkPlayerSync::SetStrgSim, arguments);
    if (method == presence::Speeds) Apply(*this, &NetworkPlayerSync::SetMoveSpeedAndAtkSpeed, arguments);
}

void NetworkPlayerSync::Awake() {
    // The setters use the view without a check, so this has to run before the first Receive.
    _view = &RequireComponent<PlayerCharacter>();
    _view->attackReceiver->SetNetPlayer();
    _view->nickname->isPlayer = false;
}

void NetworkPlayerSync::OnEnable() {
    _activity = StartRoutine(PlayAnimByStanding());
}

void NetworkPlayerSync::SetMyName(const std::string& name) {
    _view->nickname->SetName(PlainName(name));
}

void NetworkPlayerSync::SetWeaponType(std::int32_t type) {
    const auto weapon = ToEnum<WeaponType>(type);
    // NoWeapon passes and clears the weapon; any other unknown number leaves the present one in
    // hand.
    if (!weapon && type != presence::NoWeapon) return;
    _weaponType = weapon;
    ApplyStrtg();
}

void NetworkPlayerSync::SetTargetPos(std::int32_t x, std::int32_t y) {
    const auto isNear = [](std::int32_t value) {
        return value >= -presence::MaxCoordinate && value <= presence::MaxCoordinate;
    };
    // One coordinate out of range refuses the pair and the old target stands. Clamping would send
    // the ghost to a place nobody named.
    if (isNear(x) && isNear(y)) _view->movementControl->SetTarget({x, y});
}

void NetworkPlayerSync::SetSkin(const std::string& id) {
    // The cast gives null both for an unfound item and for one of another kind, so the id of wings
    // sent as a skin is ignored.
    if (auto* skin = dynamic_cast<SkinMtx*>(MtxService::Instance->GetMtxById(id)))
        _view->skinController->SetSkin(*skin);
}

void NetworkPlayerSync::SetWings(const std::string& id) {
    if (auto* wings = dynamic_cast<WingsMtx*>(MtxService::Instance->GetMtxById(id)))
        _view->wingsController->SetWings(*wings);
}

void NetworkPlayerSync::SetStrgSim(std::int32_t skill) {
    const auto activity = ToEnum<SkillName>(skill);
    if (!activity) return;
    _strategySimulation = *activity;
    ApplyStrtg();
}

void NetworkPlayerSync::SetMoveSpeedAndAtkSpeed(float moveSpeed, float attackSpeed) {
    // The attack speed later divides the animation's wait, so zero, negative and non-finite values
    // must not get through. If either speed fails, neither is applied.
    const auto isSpeed = [](float value) { return std::isfinite(value) && value > 0; };
    if (!isSpeed(moveSpeed) || !isSpeed(attackSpeed)) return;
    _view->movementControl->SetMoveSpeed(moveSpeed);
    _atkSpeed = attackSpeed;
}

engine::Routine NetworkPlayerSync::PlayAnimByStanding() {
    while (true) {
        if (!_view->movementControl->IsMoving()) {
            // Any activity but combat shows the working motion even with auto-attack off.
            if (_autoAtk || _strategySimulation != SkillName::Combat) {
                ApplyStrtg();
                _view->playerAnimation->Play(HeroAnimation::Attack_Unarmed, true);
            } else {
                _view->playerAnimation->PlayIdle();
            }
        }
        // Speed 1 waits two seconds and speed 4 half a second. The field is read on each turn, so
        // a new speed counts from the next wait.
        co_await engine::Seconds(2 / _atkSpeed);
    }
}

void NetworkPlayerSync::ApplyStrtg() {
    if (_strategySimulation == SkillName::Combat) return _view->autoAttacker->ApplyWeapon(_weaponType);
    // Every activity that is neither combat nor mining gets the axe.
    const bool mining = _strategySimulation == SkillName::Mining;
    _view->playerAnimation->SetWeaponType(mining ? weapon_pose::Pickaxe : weapon_pose::Axe);
    // Making its own position the target halts a walking ghost, so that the routine finds it
    // standing and plays the work animation.
    _view->movementControl->SetTarget({engine::ToInt(Position().x), engine::ToInt(Position().y)});
}

}  // namespace game
