/*
 * Builds the goals that quest scripts tick and the measures that those goals read. A measure pairs
 * a reader of game state with the subject it concerns; `Measured` and its variants store the
 * reading as progress, while step goals add 1 per tick on which a condition holds. Both report to
 * a quest service under the quest's name. Services are looked up when a goal or measure runs, so
 * goals can be built before the services exist.
 */
#include "progression/quests/quest_goals.h"

#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/scene/world.h"
#include "foundation/game_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quest_items.h"
#include "progression/quests/quest_logic.h"
#include "progression/quests/quests_service.h"
#include "world/tower/new_tower_service.h"

namespace game::quest_goals {

namespace {

void Store(QuestLogic& quest, std::int64_t value) {
    quest.SetProgressValue(value);
    // The reading is already the whole progress, so the step is 0: a reading of 7 is stored as 7
    // and the service is merely told to look at the quest.
    QuestsService::Instance->UpdateQuestProgress(quest.QuestName(), 0);
}

Goal StepWhile(std::function<bool()> holds, QuestSubject subject) {
    return {[holds](QuestLogic& quest) {
                // Ticks are counted, not events. A goal of 3 needs three ticks on which the
                // condition holds, not necessarily in a row, since a failing tick takes nothing
                // away.
                if (holds()) QuestsService::Instance->UpdateQuestProgress(quest.QuestName(), 1);
            },
            std::move(subject)};
}

}  // namespace

Goal Outside(QuestSubject subject) {
    return {[](QuestLogic&) {}, std::move(subject)};
}

Goal Measured(Measure measure) {
    // Stores on every tick, even when the reading is unchanged or has fallen.
    return {[measure](QuestLogic& quest) { Store(quest, measure()); }, measure.subject};
}

Goal MeasuredAboveZero(Measure measure) {
    return {[measure](QuestLogic& quest) {
                // A reading of 0 leaves the progress alone: a stored 4 stays 4, though a reading
                // of 2 would replace it.
                if (const std::int64_t value = measure(); value > 0) Store(quest, value);
            },
            measure.subject};
}

Goal MeasuredWhenChanged(Measure measure) {
    return {[measure](QuestLogic& quest) {
                // Equal readings cost no update, but a drop is stored too, such as from 5 to 3.
                if (const std::int64_t value = measure(); value != quest.ProgressValue()) Store(quest, value);
            },
            measure.subject};
}

Goal InScene(std::string scene) {
    return StepWhile([scene] { return engine::World::SceneName() == scene; }, quest_subjects::Scene{scene});
}

Goal Wearing(EquipmentType slot) {
    return StepWhile([slot] { return PlayerEquipmentService::Instance->Get(slot) != nullptr; },
                     quest_subjects::Equipment{slot});
}

Goal EveryTickOfTheDay() {
    // Reports to the daily service, unlike the step goals above, so it moves only an active daily
    // quest.
    return {[](QuestLogic& quest) { DailyQuestsService::Instance->UpdateQuestProgress(quest.QuestName(), 1); },
            quest_subjects::Play{}};
}

Measure Held(std::string itemGuid) {
    return {[itemGuid] { return PlayerInventoryService::Instance->Count(itemGuid); },
            quest_subjects::AnyItem{{itemGuid}}};
}

Measure Kills(std::string uniqueName) {
    return {[uniqueName] { return GameService::Instance->GetKills(uniqueName); }, quest_subjects::Enemy{uniqueName}};
}

Measure TotalLevels(EnhancementType type) {
    return {[type] { return EnchancementService::Instance->GetTotalLevels(type); }, quest_subjects::Enhancement{type}};
}

Measure CopperWeaponsHeld() {
    const auto read = [] {
        std::int64_t count = 0;
        // Adds up all the listed weapons: two of one and one of another read 3.
        for (const char* guid : quest_items::CopperWeapons) count += PlayerInventoryService::Instance->Count(guid);
        return count;
    };
    return {read,
            quest_subjects::AnyItem{{std::begin(quest_items::CopperWeapons), std::end(quest_items::CopperWeapons)}}};
}

std::int64_t CombatLevel() {
    return PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat);
}

std::int64_t HighestTalent() {
    // The talents window sells tree talents; plain ones come only from old saves.
    const EnchancementService& enhancements = *EnchancementService::Instance;
    // The higher of the two counts, not their sum: levels 2 and 5 read 5.
    return std::max(enhancements.GetMaxLevel(EnhancementType::Talent),
                    enhancements.GetMaxLevel(EnhancementType::TalentTree));
}

bool HasWeapon() {
    return PlayerEquipmentService::Instance->Get(EquipmentType::Weapon1) != nullptr;
}

std::int64_t WeaponLevel() {
    const auto weapon = PlayerEquipmentService::Instance->Get(EquipmentType::Weapon1);
    // An unenhanced weapon can read 0 just as an empty slot does, so callers who must tell them
    // apart use `HasWeapon`.
    return weapon ? weapon->EnhancementLevel : 0;
}

std::int64_t TowerFloor() {
    return NewTowerService::Instance->ReachedFloor();
}

std::int64_t BonfireLit() {
    return BonfireService::Instance->Lit() ? 1 : 0;
}

Measure SoulSacrifices() {
    // One value serves both the reader and the subject, so the level that is read and the thing
    // that is pointed to cannot drift apart.
    const quest_subjects::Enhancement soul{EnhancementType::Sacrifice, "bonfire-sacrifice-soul-0"};
    return {[soul] { return EnchancementService::Instance->GetLevel(soul.type, soul.name); }, soul};
}

}  // namespace game::quest_goals
