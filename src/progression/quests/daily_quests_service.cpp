/*
 * Runs the day's quests and turns claimed ones into rewards and activity points. The quest lists
 * and the two daily counters live in the save, and `Log` wraps the lists afresh for each call.
 * Progress enters through `UpdateQuestProgress`, a claim goes through `RemoveQuest`, and the
 * activity it earns unlocks chapters that `ClaimRewards` pays out. Loading a save offers the
 * configured list on top of what is there, while a new day empties both lists first.
 */
#include "progression/quests/daily_quests_service.h"

#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "ports/daily_quests_screen.h"
#include "ports/rewards_window.h"
#include "progression/achievements/event_manager.h"
#include "progression/quests/daily_quests_config.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"
#include "progression/quests/quest_log.h"
#include "progression/tutorial/direction_fairy.h"

namespace game {

namespace {

void DrawPane() {
    // The screen may be absent; the quest data changes all the same, and only the drawing is
    // skipped.
    if (IDailyQuestsScreen::Instance) IDailyQuestsScreen::Instance->DrawQuests();
}

void ShowRewards(const Grant& rewards) {
    if (IRewardsWindow::Instance) IRewardsWindow::Instance->Show(rewards);
}

}  // namespace

DailyQuestsService::DailyQuestsService(const ListDailyQuestsConfig& list, const DailyQuestsRewardConfig& rewards,
                                       PlayerDataStorageService& storage)
    : _list(list), _rewards(rewards), _storage(storage), _database(*DatabaseRegistry::Get<QuestDatabase>()) {
    // The signal bus must exist and the quest database must be registered before this service is
    // built, since both are dereferenced here.
    engine::SignalBus::Instance->Subscribe<DayLeftSignal>(this, &DailyQuestsService::OnDailyReset);
    storage.Loaded.Subscribe(this, &DailyQuestsService::LoadData);
}

QuestLog DailyQuestsService::Log() const {
    AchievementsModel& model = _storage.Model().Achievement;
    return {_database, model.ActiveDailyQuests, model.CompletedDailyQuests};
}

std::vector<QuestConfig*> DailyQuestsService::ActiveQuests() const {
    return Log().Active();
}

std::vector<QuestConfig*> DailyQuestsService::CompletedQuests() const {
    return Log().Completed();
}

bool DailyQuestsService::IsClaimedToday(const QuestConfig& quest) const {
    return Log().IsCompleted(quest);
}

int DailyQuestsService::ThisDayActivity() const {
    return _storage.Model().ProgressProfile.thisDayActivity;
}

int DailyQuestsService::ThisDayClaimedRewards() const {
    return _storage.Model().ProgressProfile.thisDayClaimedRewards;
}

void DailyQuestsService::LoadData() {
    // Scripts get their saved progress back before the configured list is offered again; `Accept`
    // then decides which of those quests join.
    for (const QuestConfig* quest : ActiveQuests()) {
        if (QuestLogic* script = quest->GetQuestLogic()) script->Load(Log().SavedText(*quest));
    }
    for (QuestConfig* quest : _list.dailyQuests) AddQuest(quest);
    DrawPane();
}

void DailyQuestsService::OnDailyReset() {
    ProgressProfileModel& profile = _storage.Model().ProgressProfile;
    profile.thisDayActivity = 0;
    profile.thisDayClaimedRewards = 0;
    FillQuests();
}

void DailyQuestsService::FillQuests() {
    AchievementsModel& model = _storage.Model().Achievement;
    model.ActiveDailyQuests.Clear();
    // The completed list has to go as well, because `IsClaimedToday` reads it and would still
    // report yesterday's claims.
    model.CompletedDailyQuests.clear();
    for (QuestConfig* quest : _list.dailyQuests) AddQuest(quest);
}

void DailyQuestsService::AddQuest(QuestConfig* quest) {
    // Null is accepted, so a claim can pass on `nextQuest` unchecked when nothing follows.
    if (quest && !quest->inactive && Log().Accept(*quest, true)) DrawPane();
}

void DailyQuestsService::UpdateQuestProgress(QuestsNames name, int count) {
    QuestConfig* quest = Log().Progress(name, count);
    // Kills are reported here whether or not a daily quest counts them, so without a matching
    // quest neither the pane nor the save is touched.
    if (!quest) return;
    if (IDailyQuestsScreen* pane = IDailyQuestsScreen::Instance) {
        pane->UpdateQuest(*quest);
        pane->ReorderQuests();
    }
    _storage.Save();
}

void DailyQuestsService::RemoveQuest(QuestsNames name, bool completed) {
    QuestConfig* quest = Log().FindActive(name);
    if (!quest) return;
    if (completed) {
        DirectionFairy::Stop();
        quest->GetQuestLogic()->OnComplete();
        AddActivity(quest->DailyActivity);
        if (const Grant rewards = quest->Rewards(); !rewards.empty()) {
            Trader::Add(rewards, true);
            ShowRewards(rewards);
        }
        // From here on `IsClaimedToday` answers true for this quest. A quest dropped without
        // `completed` never gets this mark, and its follow-up is not offered.
        Log().MarkCompleted(*quest);
        AddQuest(quest->nextQuest);
    }
    Log().RemoveActive(*quest);
    DrawPane();
}

void DailyQuestsService::AddActivity(int amount) {
    int& activity = _storage.Model().ProgressProfile.thisDayActivity;
    // The sum is made in 64 bits so that a large amount cannot overflow before the clamp. The
    // achievement counter gets only what was really added: 480 plus 50 stops at 500 and counts 20.
    // A loss is not counted.
    const std::int64_t before = activity;
    activity = static_cast<int>(engine::Clamp<std::int64_t>(before + amount, 0, MaxActivity));
    if (activity > before) {
        EventManager::TriggerCustomAchievementCounter(DailyActivity, static_cast<float>(activity - before));
    }
}

void DailyQuestsService::ClaimRewards() {
    const int first = std::max(ThisDayClaimedRewards(), 0);
    // With 250 points and one chapter claimed, `first` is 1 and `end` is 2, so only the chapter at
    // index 1 is paid. The list's size caps `end` when there are fewer chapters than points would
    // reach.
    const int end = std::min(ThisDayActivity() / ActivityPerChapter, static_cast<int>(_rewards.rewards.size()));
    if (first >= end) return;

    Grant merged;
    for (int chapter = first; chapter < end; ++chapter) {
        // Lots of the same item from several chapters are summed, so the trader and the window
        // each get one grant.
        for (const MarketLot& lot : _rewards.rewards[chapter].rewards) merged[lot.acquiarable] += lot.amount;
    }
    Trader::Add(merged, true);
    // Storing `end` makes a second call find `first` equal to it and return without paying again.
    _storage.Model().ProgressProfile.thisDayClaimedRewards = end;
    ShowRewards(merged);
    if (IDailyQuestsScreen::Instance) IDailyQuestsScreen::Instance->CheckNotification();
    _storage.Save(true);
}

void DailyQuestsService::Tick() {
    // Without a daily quests screen the scripts do not run either, not just the timer.
    if (engine::Time::FrameCount() % QuestLog::LogicTickFrames != 0 || !IDailyQuestsScreen::Instance) return;
    IDailyQuestsScreen::Instance->UpdateTimer();
    QuestLog::RunScripts(ActiveQuests());
}

}  // namespace game
