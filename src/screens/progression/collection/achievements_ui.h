#pragma once

#include "engine/ui/label.h"
#include "ports/achievements_screen.h"
#include "screens/progression/collection/claim_pane.h"

namespace game {

/// One achievement at its current tier, with its progress, its reward and its claim button.
class AchievementVisual : public engine::ui::Element {
public:
    /// In the order that they are listed.
    enum class State { Claimable, InProgress, Claimed, Finished };

    explicit AchievementVisual(const Achievement& achievement);

    const std::string& Id() const;
    /// As the service has it now, whatever is drawn.
    State CurrentState() const;
    void Redraw();

private:
    void Claim();

    const Achievement& _achievement;
    Element *_root = nullptr, *_claimBtn = nullptr, *_progressFill = nullptr, *_rewardIcon = nullptr;
    engine::ui::Label *_titleLabel = nullptr, *_descLabel = nullptr, *_progressLabel = nullptr, *_rewardLabel = nullptr;
};

/// The collection window's pane that lists the achievements, those with a waiting reward first.
class AchievementsUI : public ClaimPane, public IAchievementsScreen {
public:
    AchievementsUI() : ClaimPane("achievements") {}

    void DrawAchievements() override;
    void UpdateAchievement(Achievement& achievement, bool triggerReorder) override;
    void MarkNotificationDirty() override { _notificationDirty = true; }
    void MarkReorderDirty() override { _reorderDirty = true; }
    /// Catches up with the conditions that are met without a word, such as a visit to a place.
    void Refresh();
    /// Does the work that was marked during the frame, once.
    void LateUpdate();

private:
    void ReorderAchievements();

    /// In the order shown.
    std::vector<AchievementVisual*> _rows;
    bool _notificationDirty = false, _reorderDirty = false;
};

}  // namespace game
