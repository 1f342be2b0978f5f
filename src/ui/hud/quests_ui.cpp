/*
 * Builds the quest tracker and keeps its rows in step with the quests. `DrawQuests` empties the
 * panel and gives a fresh row to each active quest through `Init`, and `UpdateQuest` later redraws
 * just the rows that hold the changed quest. A tap on a completed row asks `QuestsService` to
 * remove its quest.
 */
#include "ui/hud/quests_ui.h"

#include <fmt/core.h>

#include "progression/quests/quest_config.h"
#include "progression/quests/quest_logic.h"
#include "progression/quests/quests_service.h"

namespace game {

using engine::ui::Label;

void QuestUI::Init(QuestConfig& quest) {
    _questTaskText = Require<Label>("QuestTask-Text");
    _questTaskProgress = Require<Label>("QuestTask-Progress");
    _activeQuest = Require("ActiveQuest");
    _activeQuest->OnClick(this, &QuestUI::Claim);
    _currentQuest = &quest;
    DrawQuest();
}

// Needs `Init` first. A quest without logic leaves the row as it was.
void QuestUI::DrawQuest() {
    const QuestLogic* logic = _currentQuest->GetQuestLogic();
    if (!logic) return;
    const bool completed = _currentQuest->IsCompleted();
    EnableClass("completed", completed);
    _activeQuest->SetPickable(completed);
    _questTaskText->SetText(_currentQuest->QuestDescription);
    _questTaskProgress->SetText(fmt::format("{}/{}", logic->ProgressValue(), _currentQuest->goal));
}

void QuestUI::Claim() {
    const QuestLogic* logic = _currentQuest->GetQuestLogic();
    if (logic && _currentQuest->IsCompleted()) QuestsService::Instance->RemoveQuest(logic->QuestName(), true);
}

void QuestsUI::DrawQuests() {
    Element* panel = Require("QuestsList-Panel");
    panel->Clear();
    for (QuestConfig* quest : QuestsService::Instance->ActiveQuests()) {
        panel->AddLayout("QuestsSystem/UI/QuestUI")->Require<QuestUI>("QuestUI")->Init(*quest);
    }
}

// Quests are matched by address, so a copy of a config would find no row.
void QuestsUI::UpdateQuest(const QuestConfig* quest) {
    for (QuestUI* row : QAll<QuestUI>()) {
        if (row->CurrentQuest() == quest) row->DrawQuest();
    }
}

}  // namespace game
