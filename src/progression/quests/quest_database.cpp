/*
 * Finds quests by guid, through the base class, or by the Pascal form of their name, and validates
 * that names are unique and follow-ups are listed.
 */
#include "progression/quests/quest_database.h"

#include "progression/quests/extensions.h"
#include "progression/quests/quest_config.h"

namespace game {

void QuestDatabase::Describe(engine::Fields& fields) {
    fields("quests", _entries);
}

void QuestDatabase::Validate(engine::Problems& problems) {
    KeyedDatabase::Validate(problems);
    for (const QuestConfig* quest : _entries) {
        // The lookup answers the first match, so of "Kill rats" and "kill Rats" the later one gets
        // the other back and is reported.
        if (GetByQuestName(Extensions::ToPascal(quest->QuestName)) != quest) {
            problems.Add("the name \"" + quest->QuestName + "\" is not unique");
        }
        if (quest->nextQuest && !GetByGuid(quest->nextQuest->Guid)) {
            problems.Add("the quest after \"" + quest->QuestName + "\" is not listed");
        }
    }
}

QuestConfig* QuestDatabase::GetByQuestName(std::string_view name) const {
    for (QuestConfig* quest : _entries) {
        // An empty name matches nothing, so `Validate` also reports a quest whose Pascal form is
        // empty.
        if (!name.empty() && Extensions::ToPascal(quest->QuestName) == name) return quest;
    }
    return nullptr;
}

const std::string& QuestDatabase::KeyOf(const QuestConfig& quest) const {
    return quest.Guid;
}

}  // namespace game
