#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/enums.h"
#include "hero/enhancements/enhancement_type.h"
#include "progression/quests/quest_subject.h"

namespace game {
class QuestLogic;
}

/// The ways in which a quest's script finds its progress.
namespace game::quest_goals {

struct Goal {
    /// Runs on each tick of an open quest.
    std::function<void(QuestLogic&)> tick;
    QuestSubject subject;
};

struct Measure {
    std::int64_t operator()() const { return read(); }

    std::function<std::int64_t()> read;
    QuestSubject subject;
};

/// Kills, loot or an item's use add to it, not the script.
Goal Outside(QuestSubject subject = quest_subjects::Counted{});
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
Measure CopperWeaponsHeld();
std::int64_t CombatLevel();
std::int64_t HighestTalent();
bool HasWeapon();
/// 0 without a weapon.
std::int64_t WeaponLevel();
std::int64_t TowerFloor();
std::int64_t BonfireLit();
Measure SoulSacrifices();

}  // namespace game::quest_goals
