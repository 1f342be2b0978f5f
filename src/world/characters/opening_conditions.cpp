/*
 * Opens a portal or character once the player's level, kills or quests allow it. Each trigger
 * checks the present progress in Start, and the kill and quest triggers also listen for changes
 * while enabled, so progress counts whether it came before or after the start. What they open is
 * looked up on their own object at the moment it is needed.
 */
#include "world/characters/opening_conditions.h"

#include <set>

#include "economy/skills/player_skills_service.h"
#include "engine/core/log.h"
#include "foundation/enums.h"
#include "foundation/game_service.h"
#include "foundation/quests_names.h"
#include "progression/cards/enemy_card.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "world/characters/portal.h"

namespace game {

void CharacterLevelTrigger::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("levelToOpen", levelToOpen);
}

void CharacterLevelTrigger::Start() {
    auto& openable = RequireComponent<IOpenable>();
    if (PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat) >= levelToOpen) return openable.Open();
    openable.Close();
    openable.SetDescription(fmt::format("LVL {}", levelToOpen));
}

void MobKillTrigger::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("mobKillsToOpen", mobKillsToOpen);
    fields("enemy", enemy);
    fields("dontOpenOnCondition", dontOpenOnCondition);
}

void MobKillTrigger::OnEnable() {
    GameService::OnMobKillsChanged.Subscribe(this, &MobKillTrigger::Evaluate);
}

void MobKillTrigger::OnDisable() {
    GameService::OnMobKillsChanged.Unsubscribe(this);
}

void MobKillTrigger::Start() {
    // Without an enemy or a positive target, the portal is left here as it stands.
    if (mobKillsToOpen <= 0 || !enemy) return;
    Evaluate(enemy->UniqueName(), GameService::Instance->GetKills(enemy->UniqueName()));
}

void MobKillTrigger::Evaluate(const std::string& uniqueName, std::int64_t kills) {
    if (!enemy || uniqueName != enemy->UniqueName()) return;
    auto& portal = RequireComponent<Portal>();
    const bool met = kills >= mobKillsToOpen;
    if (!dontOpenOnCondition) met ? portal.Open() : portal.Close();
    // With 10 needed and 7 made it reads 3. Once the count is met the text is cleared, even if
    // dontOpenOnCondition leaves the opening to another.
    portal.SetDescription(met ? "" : std::to_string(mobKillsToOpen - kills));
}

void QuestCompletedTrigger::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("quest", quest);
}

void QuestCompletedTrigger::OnEnable() {
    QuestsService::Instance->OnQuestCompleted.Subscribe(this, [this](QuestsNames completed) {
        if (completed == quest) RequireComponent<IOpenable>().Open();
    });
}

void QuestCompletedTrigger::OnDisable() {
    // Unlike in OnEnable and Start, the service may already be gone here.
    if (QuestsService::Instance) QuestsService::Instance->OnQuestCompleted.Unsubscribe(this);
}

void QuestCompletedTrigger::Start() {
    if (QuestsService::Instance->QuestIsDone(quest) || !IsStillAhead()) RequireComponent<IOpenable>().Open();
}

// Follows nextQuest from each active quest, which itself counts as a match. The visited set is
// shared by all the chains: if A leads to B and C, and D also leads to B, the walk from D stops at
// B, because the rest has been checked. With no active quests the result is false, so Start opens.
bool QuestCompletedTrigger::IsStillAhead() const {
    const std::string wanted = engine::EnumName(quest);
    engine::Log::Info(fmt::format("Portal closed on quest {}. Checking follow-up quests", wanted));
    bool found = false;
    std::set<const QuestConfig*> visited;  // A chain may loop.
    for (QuestConfig* config : QuestsService::Instance->ActiveQuests()) {
        for (; config && !found && visited.insert(config).second; config = config->nextQuest) {
            const std::string question = fmt::format("Is {} == {}", config->QuestName, wanted);
            engine::Log::Info(question);
            found = config->Name() == quest;
            engine::Log::Info(question + (found ? ".. True" : ".. False"));
        }
    }
    engine::Log::Info(found ? "Follow-up: found" : "Follow-up: not found");
    return found;
}

}  // namespace game
