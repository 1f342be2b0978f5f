/*
 * Reports one step under the configured name to both the story and the daily quest service, which
 * must exist by then; no check is made here for which of them has the quest.
 */
#include "progression/quests/kill_trigger.h"

#include "foundation/quests_names.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quests_service.h"

namespace game {

void KillTrigger::Describe(engine::Fields& fields) {
    fields.Required("questName", questName);
}

void KillTrigger::Progress() const {
    QuestsService::Instance->UpdateQuestProgress(questName, 1);
    DailyQuestsService::Instance->UpdateQuestProgress(questName, 1);
}

}  // namespace game
