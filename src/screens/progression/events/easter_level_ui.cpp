/*
 * Shows an Easter level's timer and its won window, whose exit closes both and asks for the town
 * scene; Awake must run before SetTimer, as it finds the label.
 */
#include "screens/progression/events/easter_level_ui.h"

#include "foundation/scene_names.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/util/string_extensions.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

void EasterLevelUi::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("won", won);
    fields.Required("timer", timer);
}

void EasterLevelUi::Awake() {
    _timerTime = timer->Root()->Require<engine::ui::Label>("Time");
    won->Root()->Require("Exit")->OnClick(this, &EasterLevelUi::ReturnToTown);
    won->Root()->SetDisplay(false);
}

void EasterLevelUi::SetTimer(float seconds) {
    const int second = engine::FloorToInt(seconds);
    // Called with 12.9 and then 12.1, it writes the text once, as both floor to 12.
    if (std::exchange(_shownSecond, second) == second) return;
    _timerTime->SetText(StringExtensions::ToProcessTimeString(seconds));
}

void EasterLevelUi::EndLevel() {
    won->Root()->SetDisplay(true);
}

void EasterLevelUi::ReturnToTown() {
    PlayClickSound();
    // Both windows are hidden before the scene change is requested, whatever its outcome.
    CloseAll();
    PositionerService::Instance->TryChangeScene(scenes::Town);
}

void EasterLevelUi::CloseAll() {
    timer->Root()->SetDisplay(false);
    won->Root()->SetDisplay(false);
}

}  // namespace game
