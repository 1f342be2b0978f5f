/*
 * Runs the current hero's chain of story quests on top of QuestLog. A quest enters through Accept,
 * whether by name or as the successor of another, and leaves through Drop, preceded by Claim when
 * it is rewarded. The lists are looked up anew for each operation, but the scripts are shared by
 * all heroes, so Load must refill them whenever the storage has loaded.
 */
#include "progression/quests/quests_service.h"

#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "ports/quest_tracker.h"
#include "ports/rewards_window.h"
#include "progression/contains.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"
#include "progression/quests/quest_log.h"
#include "progression/tutorial/direction_fairy.h"

namespace game {

namespace {

void DrawTracker() {
    if (IQuestTracker::Instance) IQuestTracker::Instance->DrawQuests();
}

}  // namespace

QuestsService::QuestsService(PlayerDataStorageService& storage)
    : _storage(storage), _database(*DatabaseRegistry::Get<QuestDatabase>()) {
    storage.Loaded.Subscribe(this, &QuestsService::Load);
    // The flag latches: after the first scene that is not an init scene it stays true, even if an
    // init scene loads again. Until then Tick does nothing.
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(
        this, [this](const AppLoadedSceneSignal& signal) { _isLaunched = _isLaunched || !signal.IsInitsScene(); });
}

// Made for each use and not to be kept: it refers into the current hero's progress and would still
// point at the old hero after a switch.
QuestLog QuestsService::Log() const {
    ProgressModel& progress = _storage.CurrentHero().Progress;
    return {_database, progress.activeQuests, progress.completedQuests};
}

std::vector<QuestConfig*> QuestsService::ActiveQuests() const {
    return Log().Active();
}

std::vector<QuestConfig*> QuestsService::CompletedQuests() const {
    return Log().Completed();
}

bool QuestsService::QuestIsDone(QuestsNames name) const {
    return std::ranges::any_of(CompletedQuests(), [name](const QuestConfig* quest) { return quest->Name() == name; });
}

void QuestsService::Load() {
    const QuestLog log = Log();
    for (const QuestConfig* quest : log.Active()) {
        // A text that is no number must not leave the previous hero's progress in the shared script.
        if (QuestLogic* script = quest->GetQuestLogic()) {
            script->SetProgressValue(QuestLogic::Parse(log.SavedText(*quest)).value_or(0));
        }
    }
    DrawTracker();
}

// Tests the raw lists rather than the configs, so a hero whose saved guids no config carries still
// counts as having started.
void QuestsService::CheckStartQuest() {
    const ProgressModel& progress = _storage.CurrentHero().Progress;
    if (progress.activeQuests.empty() && progress.completedQuests.empty()) AddQuest(QuestsNames::Q0killboars);
}

void QuestsService::AddQuest(QuestsNames name) {
    if (QuestConfig* quest = _database.GetByQuestName(engine::EnumName(name))) Accept(*quest);
}

void QuestsService::Accept(QuestConfig& quest) {
    QuestLog log = Log();
    const HeroModel& mainHero = *_storage.Model().Heroes.Heroes.front();
    if (log.Accept(quest, Contains(mainHero.Progress.completedQuests, quest.Guid))) DrawTracker();
}

void QuestsService::RemoveQuest(QuestsNames name, bool completed) {
    QuestConfig* quest = Log().FindActive(name);
    // A quest that is not active is left alone, so claiming it again after it was dropped grants
    // nothing.
    if (!quest) return;
    if (completed) Claim(*quest, name);
    Drop(*quest);
}

// Runs while the quest is still in the active list; RemoveQuest drops it afterwards. The event
// comes before MarkCompleted, so its listeners still see QuestIsDone as false for this quest.
void QuestsService::Claim(QuestConfig& quest, QuestsNames name) {
    DirectionFairy::Stop();
    quest.GetQuestLogic()->OnComplete();
    const Grant rewards = quest.Rewards();
    OnQuestCompleted.Raise(name);
    Trader::Add(rewards, true);
    if (IRewardsWindow::Instance) IRewardsWindow::Instance->Show(rewards);
    Log().MarkCompleted(quest);
    if (quest.nextQuest && quest.nextQuest->GetQuestLogic()) Accept(*quest.nextQuest);
}

void QuestsService::Drop(QuestConfig& quest) {
    Log().RemoveActive(quest);
    DrawTracker();
}

void QuestsService::UpdateQuestProgress(QuestsNames name, int count) {
    QuestConfig* quest = Log().Progress(name, count);
    if (quest && IQuestTracker::Instance) IQuestTracker::Instance->UpdateQuest(quest);
}

void QuestsService::Tick() {
    if (!_isLaunched || engine::Time::FrameCount() % QuestLog::LogicTickFrames != 0) return;
    // A copy taken before the next two steps change the saved lists. A quest accepted during this
    // tick is not in it, and its script first runs ten frames later.
    const std::vector<QuestConfig*> active = ActiveQuests();
    ReplaceRetiredQuest(active);
    AcceptContinuations();
    QuestLog::RunScripts(active);
}

// Handles one retired quest per call and neither rewards it nor marks it completed. The successor
// may be retired too: two in a row take two ticks to pass.
void QuestsService::ReplaceRetiredQuest(const std::vector<QuestConfig*>& active) {
    const auto retired = std::ranges::find_if(active, &QuestConfig::inactive);
    if (retired == active.end()) return;
    Drop(**retired);
    if ((*retired)->nextQuest) Accept(*(*retired)->nextQuest);
}

// Picks up a chain that was lengthened after the hero had reached its end.
void QuestsService::AcceptContinuations() {
    const std::vector<QuestConfig*> completed = CompletedQuests();
    for (const QuestConfig* quest : completed) {
        QuestConfig* next = quest->nextQuest;
        // Without the test of inactive, a retired successor would be accepted here, dropped by
        // ReplaceRetiredQuest on the next tick and accepted again, endlessly. One that is already
        // active needs no test, as Accept refuses it.
        if (next && !next->inactive && !Contains(completed, next)) Accept(*next);
    }
}

}  // namespace game
