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
    QuestsService::Instance->UpdateQuestProgress(quest.QuestName(), 0);
}

Goal StepWhile(std::function<bool()> holds) {
    return [holds](QuestLogic& quest) {
        if (holds()) QuestsService::Instance->UpdateQuestProgress(quest.QuestName(), 1);
    };
}

}  // namespace

Goal Outside() {
    return [](QuestLogic&) {};
}

Goal Measured(Measure measure) {
    return [measure](QuestLogic& quest) { Store(quest, measure()); };
}

Goal MeasuredAboveZero(Measure measure) {
    return [measure](QuestLogic& quest) {
        if (const std::int64_t value = measure(); value > 0) Store(quest, value);
    };
}

Goal MeasuredWhenChanged(Measure measure) {
    return [measure](QuestLogic& quest) {
        if (const std::int64_t value = measure(); value != quest.ProgressValue()) Store(quest, value);
    };
}

Goal InScene(std::string scene) {
    return StepWhile([scene] { return engine::World::SceneName() == scene; });
}

Goal Wearing(EquipmentType slot) {
    return StepWhile([slot] { return PlayerEquipmentService::Instance->Get(slot) != nullptr; });
}

Goal EveryTickOfTheDay() {
    return [](QuestLogic& quest) { DailyQuestsService::Instance->UpdateQuestProgress(quest.QuestName(), 1); };
}

Measure Held(std::string itemGuid) {
    return [itemGuid] { return PlayerInventoryService::Instance->Count(itemGuid); };
}

Measure Kills(std::string uniqueName) {
    return [uniqueName] { return GameService::Instance->GetKills(uniqueName); };
}

Measure TotalLevels(EnhancementType type) {
    return [type] { return EnchancementService::Instance->GetTotalLevels(type); };
}

std::int64_t CopperWeaponsHeld() {
    std::int64_t count = 0;
    for (const char* guid : quest_items::CopperWeapons) count += Held(guid)();
    return count;
}

std::int64_t CombatLevel() {
    return PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat);
}

std::int64_t HighestTalent() {
    // The talents window sells tree talents; plain ones come only from old saves.
    const EnchancementService& enhancements = *EnchancementService::Instance;
    return std::max(enhancements.GetMaxLevel(EnhancementType::Talent),
                    enhancements.GetMaxLevel(EnhancementType::TalentTree));
}

bool HasWeapon() {
    return PlayerEquipmentService::Instance->Get(EquipmentType::Weapon1) != nullptr;
}

std::int64_t WeaponLevel() {
    const auto weapon = PlayerEquipmentService::Instance->Get(EquipmentType::Weapon1);
    return weapon ? weapon->EnhancementLevel : 0;
}

std::int64_t TowerFloor() {
    return NewTowerService::Instance->ReachedFloor();
}

std::int64_t BonfireLit() {
    return BonfireService::Instance->Lit() ? 1 : 0;
}

std::int64_t SoulSacrifices() {
    return EnchancementService::Instance->GetLevel(EnhancementType::Sacrifice, "bonfire-sacrifice-soul-0");
}

}  // namespace game::quest_goals
