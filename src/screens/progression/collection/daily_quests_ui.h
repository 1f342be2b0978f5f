#pragma once

#include "engine/ui/label.h"
#include "ports/daily_quests_screen.h"
#include "screens/progression/collection/claim_pane.h"

namespace game {

/// One daily quest, with its progress and its claim button.
class DailyQuestVisual : public engine::ui::Element {
public:
    explicit DailyQuestVisual(QuestConfig& quest);

    QuestConfig& CurrentQuest() const { return _currentQuest; }
    void DrawQuest();

private:
    void Claim();

    QuestConfig& _currentQuest;
    Element *_quest = nullptr, *_slider = nullptr;
    engine::ui::Label* _progressLabel = nullptr;
};

/// The collection window's pane with today's quests, the activity bar and its milestone rewards.
class DailyQuestsUI : public ClaimPane, public IDailyQuestsScreen {
public:
    static constexpr char TabKey[] = "daily";

    DailyQuestsUI() : ClaimPane(TabKey) {}
    void InitComponents(Navbar& navbar) override;

    void DrawQuests() override;
    void UpdateQuest(QuestConfig& quest) override;
    void ReorderQuests() override;
    void UpdateTimer() override;
    void CheckNotification() override;

private:
    void DrawActivity();
    void ClaimRewards();

    Element* _activityBar = nullptr;
    engine::ui::Label *_activityLabel = nullptr, *_remainingTimeDay = nullptr;
    std::vector<Element*> _rewardButtons;
    /// In the order shown.
    std::vector<DailyQuestVisual*> _rows;
    std::int64_t _minutesShown = -1;
};

}  // namespace game
