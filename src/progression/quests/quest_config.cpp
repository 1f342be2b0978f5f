/*
 * Reads a quest's settings, derives its script's name from them and makes that script on first
 * demand. `Describe` has to run first, since `GetQuestLogic` answers null until the name is
 * parsed.
 */
#include "progression/quests/quest_config.h"

#include "engine/render/sprite.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/extensions.h"
#include "progression/quests/quest_scripts.h"

namespace game {

void QuestConfig::Describe(engine::Fields& fields) {
    fields("questName", QuestName);
    fields("questDescription", QuestDescription);
    fields("guid", Guid);
    fields("nextQuest", nextQuest);
    fields("inactive", inactive);
    fields("icon", Icon);
    fields("dailyActivity", DailyActivity);
    fields("goal", goal);
    fields("rewards", rewards);
    // Parsed after `QuestName` is bound: "Kill rats" looks for `KillRats`, and `Validate` reports
    // a name without a match.
    _name = engine::ParseEnum<QuestsNames>(Extensions::ToPascal(QuestName));
}

void QuestConfig::Validate(engine::Problems& problems) {
    if (!_name) problems.Add("no script is named \"" + QuestName + "\"");
}

QuestLogic* QuestConfig::GetQuestLogic() const {
    // The script holds the quest's progress, so one instance is kept for all later calls.
    if (!_questLogic && _name) _questLogic = MakeQuestLogic(*_name);
    return _questLogic.get();
}

bool QuestConfig::IsDailyFinished() const {
    return DailyQuestsService::Instance && DailyQuestsService::Instance->IsClaimedToday(*this);
}

}  // namespace game
