/*
 * Declares the calls on the achievements pane as pure virtual, so that callers depend on no
 * concrete screen.
 */
#pragma once

#include "engine/core/published.h"

namespace game {

// Named only by reference below, so this header does not need the full type.
class Achievement;

/// The achievements pane.
class IAchievementsScreen : public engine::Published<IAchievementsScreen> {
public:
    virtual ~IAchievementsScreen() = default;

    virtual void DrawAchievements() = 0;
    virtual void UpdateAchievement(Achievement& achievement, bool triggerReorder) = 0;
    virtual void MarkNotificationDirty() = 0;
    virtual void MarkReorderDirty() = 0;
};

}  // namespace game
