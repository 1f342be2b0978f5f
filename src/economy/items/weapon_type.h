#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// Chooses the hero's attack.
NAMED_ENUM(WeaponType, OneHandedSword, Bow, Staff, TwoHandedSword);

}  // namespace game
