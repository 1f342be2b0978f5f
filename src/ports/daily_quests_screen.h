/*
 * Declares the calls on the daily-quest pane as pure virtual, none of them returning anything to
 * the caller.
 */
#pragma once

#include "engine/core/published.h"

namespace game {

class QuestConfig;

/// The daily-quest pane.
class IDailyQuestsScreen : public engine::Published<IDailyQuestsScreen> {
public:
    virtual ~IDailyQuestsScreen() = default;

    virtual void DrawQuests() = 0;
    // The reference is not const, so an implementation may change the quest.
    virtual void UpdateQuest(QuestConfig& quest) = 0;
    virtual void ReorderQuests() = 0;
    virtual void UpdateTimer() = 0;
    virtual void CheckNotification() = 0;
};

}  // namespace game
