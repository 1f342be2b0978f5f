#pragma once

#include "engine/ui/label.h"
#include "ports/quest_tracker.h"

namespace game {

/// One row of the quest tracker. Taps pass through it until its quest is complete; then one claims the quest.
class QuestUI : public engine::ui::Element {
public:
    void Init(QuestConfig& quest);
    void DrawQuest();
    const QuestConfig* CurrentQuest() const { return _currentQuest; }

private:
    void Claim();

    QuestConfig* _currentQuest = nullptr;
    engine::ui::Label* _questTaskText = nullptr;
    engine::ui::Label* _questTaskProgress = nullptr;
    Element* _activeQuest = nullptr;
};

/// The list of the hero's active story quests, in its child "QuestsList-Panel".
class QuestsUI : public engine::ui::Element, public IQuestTracker {
public:
    void DrawQuests() override;
    void UpdateQuest(const QuestConfig* quest) override;
    Element* RootElement() override { return this; }
};

}  // namespace game
