#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/enums.h"
#include "hero/enhancements/enhancement_type.h"

namespace game {
class QuestLogic;
}

/// The ways in which a quest's script finds its progress.
namespace game::quest_goals {

/// Runs on each tick of an open quest.
using Goal = std::function<void(QuestLogic&)>;
using Measure = std::function<std::int64_t()>;

/// Kills, loot or an item's use add to it, not the script.
Goal Outside();
/// The progress is a value read from the game.
Goal Measured(Measure measure);
Goal MeasuredAboveZero(Measure measure);
Goal MeasuredWhenChanged(Measure measure);
/// These add 1 on each tick on which they hold.
Goal InScene(std::string scene);
Goal Wearing(EquipmentType slot);
Goal EveryTickOfTheDay();

Measure Held(std::string itemGuid);
Measure Kills(std::string uniqueName);
Measure TotalLevels(EnhancementType type);
std::int64_t CopperWeaponsHeld();
std::int64_t CombatLevel();
std::int64_t HighestTalent();
bool HasWeapon();
/// 0 without a weapon.
std::int64_t WeaponLevel();
std::int64_t TowerFloor();
std::int64_t BonfireLit();
std::int64_t SoulSacrifices();

}  // namespace game::quest_goals
