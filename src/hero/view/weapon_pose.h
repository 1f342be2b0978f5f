#pragma once

/// What the hero is drawn holding: the values of the animators' "weaponType". `WeaponType` has the same numbers.
namespace game::weapon_pose {
inline constexpr int Keep = -1000;
inline constexpr int Unarmed = -1, Sword = 0, Bow = 1, Staff = 2, Longsword = 3, Pickaxe = 4, Axe = 5;
}  // namespace game::weapon_pose
