/*
 * Keeps a script's running count and passes claims and reloads to the quest services by name, so
 * those must exist before Complete or Load is called.
 */
#include "progression/quests/quest_logic.h"

#include "engine/core/text.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quests_service.h"

namespace game {

void QuestLogic::Progress(int count) {
    // A sum that does not fit in 64 bits is dropped and the old progress stays, instead of
    // wrapping round.
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(_progress, count, &sum)) _progress = sum;
}

void QuestLogic::Complete() const {
    QuestsService::Instance->RemoveQuest(_name, true);
}

void QuestLogic::Load(const std::string& text) {
    _progress = Parse(text).value_or(0);
    QuestsService::Instance->UpdateQuestProgress(_name, 0);
    DailyQuestsService::Instance->UpdateQuestProgress(_name, 0);
}

std::optional<std::int64_t> QuestLogic::Parse(const std::string& text) {
    return engine::TryParse<std::int64_t>(text);
}

}  // namespace game
