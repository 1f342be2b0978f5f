/*
 * Decides when the HUD's view buttons can be seen and clicked. The base class asks the derived
 * `IsAvalable` at each click and after a change to a scene that is not a start-up one; a click
 * that passes plays a sound and calls `OnClick`, which opens the view. The base constructor leaves
 * the display alone, and a derived `IsAvalable` could not be reached from there anyway.
 */
#include "ui/hud/view_buttons.h"

#include <algorithm>

#include "foundation/game_service.h"
#include "foundation/scene_names.h"
#include "progression/heroes/notification_flags_model.h"
#include "ui/framework/ui_controller_base.h"
#include "ui/framework/ui_service.h"
#include "ui/windows/patch_notes_view.h"
#include "ui/windows/week_day_login_view.h"

namespace game {

bool MainHeroHasVisited(std::string_view scene) {
    const auto& visited = GameService::Instance->MainHeroVisitedScenes();
    return std::ranges::find(visited, scene) != visited.end();
}

BarNewButtonBase::BarNewButtonBase(engine::ui::Element& root) : _root(root) {
    _root.OnClick(this, [this] {
        if (!IsAvalable()) return;
        PlayClickSound();
        OnClick();
    });
    GameService::Instance->OnChangedScene.Subscribe(this, [this](const std::string& scene) {
        if (!scenes::IsStartUp(scene)) UpdateAvaiabling();
    });
}

void BarNewButtonBase::UpdateAvaiabling() {
    _root.EnableClass("blocked", !IsAvalable());
    _root.SetDisplay(IsAvalable());
}

NewButtonDailyRewards::NewButtonDailyRewards(engine::ui::Element& root) : BarNewButtonBase(root) {
    // The flag can change between two scene loads, so the dot listens to it directly.
    NotificationFlagsModel::Instance->FirstWeekCliamedFlag.OnChanged.Subscribe(this, &NewButtonDailyRewards::UpdateDot);
}

bool NewButtonDailyRewards::IsAvalable() const {
    return NotificationFlagsModel::Instance->HaveRewardsFlag.Value() && MainHeroHasVisited(scenes::Town);
}

// The dot depends on the same availability as the button, so both are renewed together.
void NewButtonDailyRewards::UpdateAvaiabling() {
    BarNewButtonBase::UpdateAvaiabling();
    UpdateDot();
}

void NewButtonDailyRewards::UpdateDot() {
    _root.Require("Notification")
        ->SetDisplay(!NotificationFlagsModel::Instance->FirstWeekCliamedFlag.Value() && IsAvalable());
}

void NewButtonDailyRewards::OnClick() {
    UIService::Instance->ChangeWindow<WeekDayLoginView>();
}

bool ButtonPatchNotes::IsAvalable() const {
    return MainHeroHasVisited(scenes::Town);
}

void ButtonPatchNotes::OnClick() {
    UIService::Instance->ChangeWindow<PatchNotesView>();
}

}  // namespace game
