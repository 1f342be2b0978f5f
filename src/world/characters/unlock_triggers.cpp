/*
 * Decides whether each kind of unlock condition is met by asking the service that holds the
 * progress. Nothing is cached here, so the answer follows the service from call to call. A service
 * without an instance makes the condition unmet rather than an error. Describe binds the fields
 * that the checks and the displayed text share, and it must have filled the required references
 * first, since several methods dereference them unchecked.
 */
#include "world/characters/unlock_triggers.h"

#include "economy/skills/player_skills_service.h"
#include "economy/trading/simple_tradables.h"
#include "foundation/game_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_service.h"
#include "progression/cards/enemy_card.h"
#include "progression/contains.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "world/tower/new_tower_service.h"

namespace game::unlocks {

using engine::Fields;

void AchievementAcquiredTrigger::Describe(Fields& fields) {
    fields.Required("achievement", achievement);
    fields("tier", tier);
    fields("conditionString", conditionString);
}

bool AchievementAcquiredTrigger::IsUnlocked() const {
    // Inclusive: a tier of 2 is met by an unlocked tier of 2 or 3, but not by 1.
    return AchievementService::Instance && AchievementService::Instance->GetUnlockedTier(*achievement) >= tier;
}

void EnhancementAcquiredTrigger::Describe(Fields& fields) {
    fields.Required("enhancement", enhancement);
}

bool EnhancementAcquiredTrigger::IsUnlocked() const {
    return EnchancementService::Instance && EnchancementService::Instance->GetLevel(*enhancement) > 0;
}

void LevelTrigger::Describe(Fields& fields) {
    fields.Required("skill", skill);
    fields("level", level);
}

engine::Sprite* LevelTrigger::Sprite() const {
    // Shows the skill's own picture, so `skill` must be set even when only the display is wanted.
    return skill->sprite;
}

bool LevelTrigger::IsUnlocked() const {
    const auto* skills = PlayerSkillsService::Instance;
    return skills && skills->GetLevelBySkillName(skill->skillName) >= level;
}

void MobKill::Describe(Fields& fields) {
    fields.Required("monster", monster);
    fields("numberOfMonsters", numberOfMonsters);
}

std::string MobKill::ConditionFormatted() const {
    // The name is used as it stands, without a plural: 5 kills of a card named "Wolf" read "5
    // Wolf".
    return std::to_string(numberOfMonsters) + " " + monster->UniqueName();
}

bool MobKill::IsUnlocked() const {
    // Kills are looked up by the card's unique name, so after a change of that name the check asks
    // for a different count.
    return GameService::Instance && GameService::Instance->GetKills(monster->UniqueName()) >= numberOfMonsters;
}

void QuestTrigger::Describe(Fields& fields) {
    fields.Required("quest", quest);
}

bool QuestTrigger::IsUnlocked() const {
    return QuestsService::Instance && Contains(QuestsService::Instance->CompletedQuests(), quest);
}

void SceneVisitedTrigger::Describe(Fields& fields) {
    fields.Required("scene", scene);
    fields("mobName", mobName);
}

bool SceneVisitedTrigger::IsUnlocked() const {
    // The scene's name decides; `mobName` is for display and has no part in the check.
    return GameService::Instance && Contains(GameService::Instance->VisitedScenes(), scene);
}

void TowerLevelTrigger::Describe(Fields& fields) {
    fields("level", level);
}

bool TowerLevelTrigger::IsUnlocked() const {
    return NewTowerService::Instance && NewTowerService::Instance->ReachedFloor() >= level;
}

}  // namespace game::unlocks
