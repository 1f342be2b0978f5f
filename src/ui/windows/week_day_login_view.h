#pragma once

#include "ui/framework/ui_doc_view_base.h"

namespace game {

struct WeekDayLoginWindowModel : UIModelBase {};

/// The seven login rewards as cards, with the claim button or the time until the next one.
class WeekDayLoginView : public UIDocViewBase<WeekDayLoginWindowModel> {
public:
    void Show() override;
    void Hide() override;

private:
    static constexpr int Days = 7;

    void Awake() override;
    void UpdateUI();
    void SetDay(int daysLeft, bool claimedToday);
    void UpdateTime();

    std::array<engine::ui::Element*, Days> _rewards{};
    engine::RoutineHandle _countdown;
};

}  // namespace game
