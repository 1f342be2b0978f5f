#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;
class QuestConfig;
class QuestDatabase;
class QuestLog;
enum class QuestsNames;

/// The current hero's story quests: accepts them along their chain, runs their scripts and grants their rewards.
class QuestsService : public engine::Service, public engine::Published<QuestsService> {
public:
    explicit QuestsService(PlayerDataStorageService& storage);

    /// Raised when a quest is claimed, before it counts as completed.
    engine::Event<QuestsNames> OnQuestCompleted;

    std::vector<QuestConfig*> ActiveQuests() const;
    std::vector<QuestConfig*> CompletedQuests() const;
    bool QuestIsDone(QuestsNames name) const;

    /// Gives a hero who has never had a quest the first one.
    void CheckStartQuest();
    void AddQuest(QuestsNames name);
    /// Drops the quest or, with `completed`, claims it. It does not look at the progress.
    void RemoveQuest(QuestsNames name, bool completed);
    /// A count of 0 only stores and redraws.
    void UpdateQuestProgress(QuestsNames name, int count);

    void Tick() override;

private:
    QuestLog Log() const;
    void Load();
    void Accept(QuestConfig& quest);
    void Drop(QuestConfig& quest);
    void Claim(QuestConfig& quest, QuestsNames name);
    void ReplaceRetiredQuest(const std::vector<QuestConfig*>& active);
    void AcceptContinuations();

    PlayerDataStorageService& _storage;
    const QuestDatabase& _database;
    bool _isLaunched = false;
};

}  // namespace game
