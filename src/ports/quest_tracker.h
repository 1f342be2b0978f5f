#pragma once

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

class QuestConfig;

/// The on-screen list of the hero's story quests.
class IQuestTracker : public engine::Published<IQuestTracker> {
public:
    virtual ~IQuestTracker() = default;
    virtual void DrawQuests() = 0;
    virtual void UpdateQuest(const QuestConfig* quest) = 0;
    /// Each row under it has an "ActiveQuest" with a "fade-selector" inside.
    virtual engine::ui::Element* RootElement() = 0;
};

}  // namespace game
