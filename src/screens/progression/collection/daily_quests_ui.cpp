/*
 * Draws today's quests, the activity bar and its milestones from what DailyQuestsService holds.
 * DrawQuests rebuilds the whole list, then sorts it and updates the notification, while
 * UpdateQuest redraws a single row in place and leaves the order to ReorderQuests. InitComponents
 * has to run before any drawing, as it finds the elements that the other methods write to.
 */
#include "screens/progression/collection/daily_quests_ui.h"

#include <fmt/format.h>

#include "foundation/time/daily_reset_service.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quest_config.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using engine::ui::Label;

// A goal of 0 counts as full, which avoids a division by zero. The result is not capped: 15 of 10
// gives 1.5.
float ProgressFraction(const QuestConfig& quest) {
    return quest.goal > 0 ? static_cast<float>(quest.ProgressValue()) / static_cast<float>(quest.goal) : 1;
}

// Integer division drops the part of a chapter that is not yet filled, so just under two chapters'
// worth of activity counts as 1.
int MilestonesReached() {
    return DailyQuestsService::Instance->ThisDayActivity() / DailyQuestsService::ActivityPerChapter;
}

}  // namespace

DailyQuestVisual::DailyQuestVisual(QuestConfig& quest) : _currentQuest(quest) {
    Load("UXML/quest");
    _quest = Require("quest");
    _progressLabel = Require("progress-btn")->Require<Label>();
    _slider = Require("progress-btn")->Require("fill");
    Require("icon")->SetImage(quest.Icon);
    Require<Label>("quest-action-label")->SetText(quest.QuestDescription);
    Require("progress")->Require<Label>("value")->SetText(fmt::format("+{}", quest.DailyActivity));
    Require("claim-btn")->OnClick(this, &DailyQuestVisual::Claim);
    // Comes last because it writes to the label and the bar found above.
    DrawQuest();
}

void DailyQuestVisual::DrawQuest() {
    _quest->EnableClass("active", _currentQuest.IsCompleted());
    _quest->EnableClass("claimed", _currentQuest.IsDailyFinished());
    _progressLabel->SetText(fmt::format("{}/{}", _currentQuest.ProgressValue(), _currentQuest.goal));
    _slider->SetWidthPercent(ProgressFraction(_currentQuest) * 100);
}

void DailyQuestVisual::Claim() {
    // The button can be clicked at any time, so an unfinished quest is turned away here, without a
    // sound.
    if (!_currentQuest.IsCompleted()) return;
    PlayClickSound();
    DailyQuestsService::Instance->RemoveQuest(_currentQuest.GetQuestLogic()->QuestName(), true);
}

void DailyQuestsUI::InitComponents(Navbar& navbar) {
    ClaimPane::InitComponents(navbar);
    const Element* bar = Require("activity-bar");
    _activityBar = bar->Require("fill");
    _activityLabel = Require<Label>("activity");
    _remainingTimeDay = Require<Label>("timer");
    _rewardButtons = bar->Require("icons")->QAll(engine::ui::ByClass("fillbar-icon"));
    for (Element* button : _rewardButtons) button->OnClick(this, &DailyQuestsUI::ClaimRewards);
}

void DailyQuestsUI::ClaimRewards() {
    DailyQuestsService::Instance->ClaimRewards();
    // Redraws everything, since a claim changes the milestone icons and the tab's mark.
    DrawQuests();
}

void DailyQuestsUI::DrawActivity() {
    const DailyQuestsService& service = *DailyQuestsService::Instance;
    _activityBar->SetWidthPercent(static_cast<float>(service.ThisDayActivity()) / DailyQuestsService::MaxActivity *
                                  100);
    _activityLabel->SetText(std::to_string(service.ThisDayActivity()));
    for (int index = 0; index < std::ssize(_rewardButtons); ++index) {
        const bool reached = index < MilestonesReached();
        _rewardButtons[index]->EnableClass("active", reached);
        // Milestones are claimed from the left. With 3 reached and 1 claimed, icons 0 to 2 are
        // active and icons 1 and 2 are also unclaimed.
        _rewardButtons[index]->EnableClass("unclaimed", reached && index >= service.ThisDayClaimedRewards());
    }
}

void DailyQuestsUI::DrawQuests() {
    DrawActivity();
    // The pointers go before the elements they point to, so _rows does not keep rows that the list
    // has dropped.
    _rows.clear();
    _list->Clear();
    const DailyQuestsService& service = *DailyQuestsService::Instance;
    for (const auto& quests : {service.ActiveQuests(), service.CompletedQuests()}) {
        for (QuestConfig* quest : quests) {
            // Quests without logic get no row, and DailyQuestVisual::Claim relies on that when it
            // asks the logic for its name.
            if (quest->GetQuestLogic()) _rows.push_back(_list->Add<DailyQuestVisual>(*quest));
        }
    }
    ReorderQuests();
    CheckNotification();
}

void DailyQuestsUI::UpdateQuest(QuestConfig& quest) {
    for (DailyQuestVisual* row : _rows) {
        // Rows are matched by the quest's address, not by its name or values. A quest with no row
        // still has the notification checked below.
        if (&row->CurrentQuest() == &quest) row->DrawQuest();
    }
    CheckNotification();
}

void DailyQuestsUI::ReorderQuests() {
    const auto rank = [](const DailyQuestVisual* row) {
        const QuestConfig& quest = row->CurrentQuest();
        // Tuples compare from the left, so progress decides only between rows with equal flags: 8
        // of 10 goes ahead of 1 of 2.
        return std::tuple(quest.IsCompleted(), quest.IsDailyFinished(), ProgressFraction(quest));
    };
    SortRows(_rows, [&](const auto* a, const auto* b) { return rank(a) > rank(b); });
}

void DailyQuestsUI::CheckNotification() {
    const DailyQuestsService& service = *DailyQuestsService::Instance;
    // Either a completed active quest or a reached milestone that is still unclaimed is enough to
    // mark the tab.
    Notify(std::ranges::any_of(service.ActiveQuests(), &QuestConfig::IsCompleted) ||
           service.ThisDayClaimedRewards() < MilestonesReached());
}

void DailyQuestsUI::UpdateTimer() {
    const std::int64_t minutes =
        DailyResetService::Instance->GetTimeUntilReset().ticks / engine::TimeSpan::TicksPerMinute;
    // The text changes once a minute however often this is called. With 125 minutes left it reads
    // "2h 5m".
    if (std::exchange(_minutesShown, minutes) == minutes) return;
    _remainingTimeDay->SetText(fmt::format("{}h {}m", minutes / 60, minutes % 60));
}

}  // namespace game
