/*
 * Draws a row for each achievement and keeps the rows sorted by state. A row stores no progress of
 * its own: Redraw and CurrentState read the save data each time. Requests to sort or to renew the
 * notification wait for LateUpdate, which handles several of them in one go. Only
 * DrawAchievements, which builds the rows anew, sorts at once.
 */
#include "screens/progression/collection/achievements_ui.h"

#include "engine/core/text.h"
#include "foundation/save/account_models.h"
#include "foundation/util/string_extensions.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_condition.h"
#include "progression/achievements/achievement_service.h"
#include "progression/contains.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

// Returns one of its arguments by reference, so neither may be a temporary if the result is kept.
const std::string& UnlessBlank(const std::string& text, const std::string& fallback) {
    return engine::IsBlank(text) ? fallback : text;
}

}  // namespace

AchievementVisual::AchievementVisual(const Achievement& achievement) : _achievement(achievement) {
    Load("UXML/achievement");
    _root = Require("achievement");
    _titleLabel = Require<Label>("title");
    _descLabel = Require<Label>("description");
    _progressLabel = Require("progress-btn")->Require<Label>();
    _progressFill = Require("progress-btn")->Require("fill");
    _rewardIcon = Require("reward")->Require("icon");
    _rewardLabel = Require("reward")->Require<Label>("value");
    _claimBtn = Require("claim-btn");
    _claimBtn->OnClick(this, &AchievementVisual::Claim);
    Redraw();
}

const std::string& AchievementVisual::Id() const {
    return _achievement.id;
}

// The order of the tests matters. Missing save data or a tier past the last one is Finished, which
// also keeps at() in range: with 3 tiers, currentTier 3 stops here. After that an unmet condition
// means InProgress, and for a met one claimedTiers decides between Claimed and Claimable.
AchievementVisual::State AchievementVisual::CurrentState() const {
    const AchievementSaveData* state = AchievementService::Instance->GetSaveData(Id());
    if (!state || state->currentTier >= _achievement.TierCount()) return State::Finished;
    if (!_achievement.tiers.at(state->currentTier).condition->IsMet(*state)) return State::InProgress;
    return game::Contains(state->claimedTiers, state->currentTier) ? State::Claimed : State::Claimable;
}

void AchievementVisual::Redraw() {
    const AchievementSaveData* state = AchievementService::Instance->GetSaveData(Id());
    if (!state) return;
    // Once all tiers are done, currentTier lies past the end: with 3 tiers, 3 is brought back to
    // 2, and the last tier stays on show. An achievement needs at least one tier for this.
    const int shownTier = std::min(state->currentTier, _achievement.TierCount() - 1);
    const AchievementTier& tier = _achievement.tiers.at(shownTier);
    _titleLabel->SetText(UnlessBlank(tier.titleOverride, _achievement.title));
    _descLabel->SetText(UnlessBlank(tier.descriptionOverride, _achievement.description));
    // Only the first reward is shown, so every tier must have one.
    _rewardIcon->SetImage(tier.rewards.at(0).tradable->GetSprite());
    _rewardLabel->SetText(ToReadableFormat(tier.rewards.at(0).amount));

    const auto [current, required] = tier.condition->GetProgress(*state);
    // Counters keep running past a tier's goal (kills, play time), but the row speaks of this tier only.
    const float shown = required > 0 ? std::clamp(current, 0.f, required) : current;
    _progressLabel->SetText(ToReadableFormat(shown) + "/" + ToReadableFormat(required));
    // Without a positive goal there is nothing to divide by, and the bar is full. Otherwise 30 of
    // 40 fills 75 percent, and 55 of 40 stops at 100.
    _progressFill->SetWidthPercent(required > 0 ? std::clamp(current / required, 0.f, 1.f) * 100 : 100);

    // The first half is true only when the last tier is shown after all are done, because
    // shownTier otherwise equals currentTier.
    const bool claimed = state->currentTier > shownTier || game::Contains(state->claimedTiers, shownTier);
    _root->EnableClass("claimed", claimed);
    // A claimed tier stays active even if its condition no longer holds.
    _root->EnableClass("active", claimed || tier.condition->IsMet(*state));
}

void AchievementVisual::Claim() {
    // The service decides whether there is something to claim; on a refusal the row stays as it
    // is, without a sound.
    if (!AchievementService::Instance->TryClaimReward(Id())) return;
    PlayClickSound();
    _claimBtn->AddClass("claimed");
    Redraw();
}

void AchievementsUI::DrawAchievements() {
    // The pointers go together with the elements, so that no later refresh reaches a removed row.
    _rows.clear();
    _list->Clear();
    for (const Achievement* achievement : AchievementService::Instance->GetAchievements()) {
        _rows.push_back(_list->Add<AchievementVisual>(*achievement));
    }
    ReorderAchievements();
}

void AchievementsUI::UpdateAchievement(Achievement& achievement, bool triggerReorder) {
    // An achievement without a row is passed over, but a requested sort still takes place.
    const auto row = std::ranges::find(_rows, achievement.id, &AchievementVisual::Id);
    if (row != _rows.end()) (*row)->Redraw();
    if (triggerReorder) MarkReorderDirty();
}

void AchievementsUI::Refresh() {
    for (AchievementVisual* row : _rows) row->Redraw();
    MarkNotificationDirty();
    MarkReorderDirty();
}

void AchievementsUI::LateUpdate() {
    // Reads the flag and resets it in one step, so many requests before this point cost a single
    // pass over the rows.
    if (std::exchange(_notificationDirty, false)) {
        Notify(std::ranges::any_of(
            _rows, [](const auto* row) { return row->CurrentState() == AchievementVisual::State::Claimable; }));
    }
    if (std::exchange(_reorderDirty, false)) ReorderAchievements();
}

void AchievementsUI::ReorderAchievements() {
    SortRows(_rows, [](const auto* a, const auto* b) {
        const auto stateA = a->CurrentState(), stateB = b->CurrentState();
        // States sort in the order in which the enum declares them. Within one state the greater
        // id comes first, "b" before "a", which gives rows of equal state a fixed order.
        return stateA != stateB ? stateA < stateB : a->Id() > b->Id();
    });
}

}  // namespace game
