/*
 * Reads and edits two saved lists through references, so a change made here lands directly in the
 * caller's data. The lists store guids, and the database turns them into configs. A script holds
 * the live number and the map its text, so Accept and Progress save the script after changing it.
 * Finishing a quest takes two separate calls, MarkCompleted and RemoveActive.
 */
#include "progression/quests/quest_log.h"

#include "progression/contains.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"

namespace game {

std::vector<QuestConfig*> QuestLog::Active() const {
    std::vector<QuestConfig*> quests;
    for (const auto& [guid, progress] : _active) {
        if (QuestConfig* quest = _database.GetByGuid(guid)) quests.push_back(quest);
    }
    return quests;
}

std::vector<QuestConfig*> QuestLog::Completed() const {
    std::vector<QuestConfig*> quests;
    quests.reserve(_completed.size());
    for (const std::string& guid : _completed) {
        if (QuestConfig* quest = _database.GetByGuid(guid)) quests.push_back(quest);
    }
    return quests;
}

QuestConfig* QuestLog::FindActive(QuestsNames name) const {
    for (const auto& [guid, progress] : _active) {
        QuestConfig* quest = _database.GetByGuid(guid);
        if (quest && quest->Name() == name) return quest;
    }
    return nullptr;
}

bool QuestLog::IsCompleted(const QuestConfig& quest) const {
    return Contains(_completed, quest.Guid);
}

std::string QuestLog::SavedText(const QuestConfig& quest) const {
    return _active.GetOr(quest.Guid);
}

bool QuestLog::Accept(const QuestConfig& quest, bool completedOnMain) {
    // Tested before the script is touched: Reset on a quest that is already running would wipe its
    // progress.
    if (_active.Contains(quest.Guid) || IsCompleted(quest)) return false;
    QuestLogic* script = quest.GetQuestLogic();
    if (script) {
        script->OnAccept(completedOnMain);
        script->Reset();
    }
    // A quest without a script is stored with an empty text, since the presence of the key is what
    // makes it active.
    _active[quest.Guid] = script ? script->Save() : "";
    return true;
}

QuestConfig* QuestLog::Progress(QuestsNames name, int count) {
    QuestConfig* quest = FindActive(name);
    if (!quest) return nullptr;
    QuestLogic& script = *quest->GetQuestLogic();  // A quest that has a name has a script.
    script.Progress(count);
    _active[quest->Guid] = script.Save();
    return quest;
}

void QuestLog::MarkCompleted(const QuestConfig& quest) {
    _completed.push_back(quest.Guid);
}

void QuestLog::RemoveActive(const QuestConfig& quest) {
    _active.Remove(quest.Guid);
}

void QuestLog::RunScripts(const std::vector<QuestConfig*>& quests) {
    for (const QuestConfig* quest : quests) {
        QuestLogic* script = quest->GetQuestLogic();
        if (!script) continue;
        if (quest->IsCompleted()) {
            script->OnFinish();
        } else {
            script->Logic();
        }
    }
}

}  // namespace game
