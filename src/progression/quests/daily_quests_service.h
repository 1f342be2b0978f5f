#pragma once

#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class DailyQuestsRewardConfig;
class ListDailyQuestsConfig;
class PlayerDataStorageService;
class QuestConfig;
class QuestDatabase;
class QuestLog;
enum class QuestsNames;

/// The account's quests of the day, the activity that they earn and the chapter rewards that activity unlocks.
class DailyQuestsService : public engine::Service, public engine::Published<DailyQuestsService> {
public:
    /// The id of the achievement counter that activity feeds.
    static constexpr const char* DailyActivity = "dailyActivity";
    static constexpr int ActivityPerChapter = 100;
    static constexpr int MaxActivity = 500;

    DailyQuestsService(const ListDailyQuestsConfig& list, const DailyQuestsRewardConfig& rewards,
                       PlayerDataStorageService& storage);

    std::vector<QuestConfig*> ActiveQuests() const;
    /// Those claimed today.
    std::vector<QuestConfig*> CompletedQuests() const;
    bool IsClaimedToday(const QuestConfig& quest) const;
    int ThisDayActivity() const;
    int ThisDayClaimedRewards() const;

    /// Forgets today's quests and offers the whole list again.
    void FillQuests();
    void AddQuest(QuestConfig* quest);
    void UpdateQuestProgress(QuestsNames name, int count);
    /// Drops the quest or, with `completed`, claims it. It does not look at the progress.
    void RemoveQuest(QuestsNames name, bool completed);
    void AddActivity(int amount);
    /// Grants every chapter reward that is earned and not yet claimed.
    void ClaimRewards();

    void Tick() override;

private:
    QuestLog Log() const;
    void LoadData();
    void OnDailyReset();

    const ListDailyQuestsConfig& _list;
    const DailyQuestsRewardConfig& _rewards;
    PlayerDataStorageService& _storage;
    const QuestDatabase& _database;
};

}  // namespace game
