/*
 * Draws a week of login rewards as cards and keeps a countdown to the daily reset while shown. The
 * cards are found and given icons and amounts once, in `Awake`; `UpdateUI` then marks them from
 * the rewards service, on showing and when the claimed flag changes. The claim button merely calls
 * the service, so the redraw depends on that flag's change.
 */
#include "ui/windows/week_day_login_view.h"

#include "economy/trading/market_lot.h"
#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "foundation/time/daily_reset_service.h"
#include "foundation/util/string_extensions.h"
#include "progression/heroes/daily_rewards_service.h"
#include "progression/heroes/notification_flags_model.h"

namespace game {

using engine::ui::ByClass;
using engine::ui::Label;

void WeekDayLoginView::Awake() {
    UIDocViewBase::Awake();
    const std::vector<MarketLot>& lots = DailyRewardsService::Instance->Rewards();
    for (std::size_t day = 0; day < _rewards.size(); ++day) {
        // Card names count from 1, so index 0 is "reward-1". The element is kept even when no
        // reward is listed for it, because `SetDay` touches the whole array.
        _rewards[day] = _root->Require("reward-" + std::to_string(day + 1));
        if (day >= lots.size()) continue;
        _rewards[day]->Require(ByClass("icon"))->SetImage(lots[day].acquiarable->GetSprite());
        _rewards[day]
            ->Require<Label>(ByClass("quantity"))
            ->SetText(StringExtensions::ToReadableFormat(engine::FloorToInt(lots[day].amount)));
    }
    _root->Require("claim-btn")->OnClick(this, [] { DailyRewardsService::Instance->Claim(); });
    NotificationFlagsModel::Instance->FirstWeekCliamedFlag.OnChanged.Subscribe(this, &WeekDayLoginView::UpdateUI);
}

void WeekDayLoginView::Show() {
    UIDocViewBase::Show();
    UpdateUI();
    UpdateTime();
    // Stops an earlier countdown first, in case the view is shown twice without being hidden.
    _countdown.Stop();
    _countdown = engine::Tween::Repeat(this, 1, 1, [this] { UpdateTime(); });
}

void WeekDayLoginView::Hide() {
    UIDocViewBase::Hide();
    _countdown.Stop();
}

void WeekDayLoginView::UpdateUI() {
    SetDay(DailyRewardsService::Instance->DurationDays(), DailyRewardsService::Instance->ClaimedToday());
}

// With 5 days left, 2 are claimed: cards 0 and 1 are complete. If today is unclaimed, card 2 has
// the focus and the label says 3; otherwise no card has it and the label says 2. The clamp keeps
// `claimed` within 0 to 7, and at 7 both buttons are hidden.
void WeekDayLoginView::SetDay(int daysLeft, bool claimedToday) {
    const int claimed = Days - std::clamp(daysLeft, 0, Days);
    for (int day = 0; day < Days; ++day) {
        _rewards[day]->EnableClass("complete", day < claimed);
        _rewards[day]->EnableClass("focus", day == claimed && !claimedToday);
    }
    _root->Require<Label>("current-day")->SetText(std::to_string(std::min(claimedToday ? claimed : claimed + 1, Days)));
    _root->Require("claim-btn")->SetDisplay(!claimedToday && claimed < Days);  // Past the last day it would do nothing.
    _root->Require("next-btn")->SetDisplay(claimedToday && claimed < Days);
}

void WeekDayLoginView::UpdateTime() {
    _root->Require("next-btn")
        ->Require<Label>()
        ->SetText(DailyResetService::Instance->GetTimeUntilReset().ToClockString());
}

}  // namespace game
