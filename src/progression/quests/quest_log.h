#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace game {

class QuestConfig;
class QuestDatabase;
enum class QuestsNames;

/// A passing view of two saved lists, a hero's story quests or the account's daily ones, in terms of their configs.
/// Saved guids that no config carries are left out.
class QuestLog {
public:
    /// Scripts run on every so many frames.
    static constexpr int LogicTickFrames = 10;

    QuestLog(const QuestDatabase& database, engine::OrderedMap<std::string, std::string>& active,
             std::vector<std::string>& completed)
        : _database(database), _active(active), _completed(completed) {}

    std::vector<QuestConfig*> Active() const;
    std::vector<QuestConfig*> Completed() const;
    QuestConfig* FindActive(QuestsNames name) const;
    bool IsCompleted(const QuestConfig& quest) const;
    /// The saved progress of an active quest.
    std::string SavedText(const QuestConfig& quest) const;

    /// Starts the quest from 0. False when it is active or completed already.
    bool Accept(const QuestConfig& quest, bool completedOnMain);
    /// Adds to the active quest of that name and stores its progress. Answers that quest, or null.
    QuestConfig* Progress(QuestsNames name, int count);
    void MarkCompleted(const QuestConfig& quest);
    void RemoveActive(const QuestConfig& quest);

    /// One tick of each quest's script.
    static void RunScripts(const std::vector<QuestConfig*>& quests);

private:
    const QuestDatabase& _database;
    engine::OrderedMap<std::string, std::string>& _active;
    std::vector<std::string>& _completed;
};

}  // namespace game
