#pragma once

#include <cstdint>

/// What games in one room tell each other. Other versions of the game rely on every name, misspelt or not.
namespace game::presence {

inline constexpr std::int32_t ViewId = 1000;
/// No scene reaches this far, and arithmetic on such cells cannot overflow.
inline constexpr std::int32_t MaxCoordinate = 10'000;

// Player properties.
inline constexpr char PositionX[] = "XplayerPos";
inline constexpr char PositionY[] = "YplayerPos";
/// 0 during play, `Leaving` when X and Y belong to a scene that the player has left.
inline constexpr char PositionZ[] = "ZplayerPos";
inline constexpr char Direction[] = "playerDir";
inline constexpr std::int32_t Leaving = 1;

// Remote calls. Each carries the sender's user id, then what is noted here.
inline constexpr char Name[] = "RPCSendMyName";              // text
inline constexpr char Weapon[] = "PRCUpdateWeaponType";      // a `WeaponType`, or `NoWeapon`
inline constexpr char Target[] = "RPCUpdateTargetPos";       // cell x, cell y
inline constexpr char Skin[] = "RPCUpdateSkinId";            // text
inline constexpr char Wings[] = "RPCUpdateWingId";           // text
inline constexpr char AutoAttack[] = "RPCUpdateAutoAttack";  // truth value
inline constexpr char Activity[] = "RPCUpdateStrtgSim";      // a `SkillName`
inline constexpr char Speeds[] = "RPCSendStats";             // move speed, attack speed
inline constexpr std::int32_t NoWeapon = -1;

}  // namespace game::presence
