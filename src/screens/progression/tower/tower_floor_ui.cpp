/*
 * Fills and switches the panels of a tower floor: the running timer and one panel for each
 * outcome. Awake has to run before the other methods, since it finds the labels that SetTimer and
 * SetEnemies write to and connects the buttons. Both outcomes go through ShowOutcome, and each
 * button first hides all three panels and then either changes the scene to town or starts the next
 * floor.
 */
#include "screens/progression/tower/tower_floor_ui.h"

#include "economy/trading/tradable_base.h"
#include "foundation/scene_names.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/util/string_extensions.h"
#include "screens/progression/tower/icon_and_text_visual.h"
#include "ui/framework/ui_controller_base.h"
#include "world/tower/new_tower_service.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

namespace {

// Both outcome panels need elements named "StartingInText" and "Floor"; only the button that leads
// onward has a different name in each, so the caller passes it.
void ShowOutcome(Element& panel, const char* playButton, int tickets, bool canEnter, int floorIndex) {
    panel.SetDisplay(true);
    panel.Require<Label>("StartingInText")->SetText(StringExtensions::ToReadableFormat(tickets));
    panel.Require(playButton)->SetEnabled(canEnter);
    panel.Require<Label>("Floor")->SetText(std::to_string(floorIndex));
}

}  // namespace

void TowerFloorUi::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("timer", timer);
    fields.Required("lost", lost);
    fields.Required("won", won);
}

void TowerFloorUi::Awake() {
    _timerTime = timer->Root()->Require<Label>("Time");
    _timerEnemies = timer->Root()->Require<Label>("Kills");
    lost->Root()->Require("Exit")->OnClick(this, &TowerFloorUi::ReturnToTown);
    won->Root()->Require("Exit")->OnClick(this, &TowerFloorUi::ReturnToTown);
    lost->Root()->Require("Retry")->OnClick(this, &TowerFloorUi::StartLevel);
    won->Root()->Require("Continue")->OnClick(this, &TowerFloorUi::StartLevel);
    CloseAll();
}

void TowerFloorUi::EnableTimer() {
    timer->Root()->SetDisplay(true);
}

void TowerFloorUi::SetTimer(float seconds) {
    // The text is rewritten only when the rounded second changes: 12.4 and then 11.6 both round to
    // 12, so the second call writes nothing.
    const int second = engine::RoundToInt(seconds);
    if (std::exchange(_shownSecond, second) != second) _timerTime->SetText(StringExtensions::ToStringCustom(seconds));
}

void TowerFloorUi::SetEnemies(int remaining) {
    _timerEnemies->SetText(std::to_string(remaining));
}

void TowerFloorUi::LevelFail(int tickets, bool canEnter, int floorIndex) {
    ShowOutcome(*lost->Root(), "Retry", tickets, canEnter, floorIndex);
}

void TowerFloorUi::LevelSuccess(int tickets, bool canEnter, int floorIndex, const Grant& rewards) {
    ShowOutcome(*won->Root(), "Continue", tickets, canEnter, floorIndex);
    Element* list = won->Root()->Require("Rewards");
    // Without this, the rewards of an earlier victory would stay above the new ones.
    list->Clear();
    for (const auto& [reward, amount] : rewards) AddRewardEntry(*list, "tower-won-reward", reward->GetSprite(), amount);
}

void TowerFloorUi::ReturnToTown() {
    PlayClickSound();
    CloseAll();
    PositionerService::Instance->TryChangeScene(scenes::Town);
}

void TowerFloorUi::StartLevel() {
    PlayClickSound();
    // Closed before the floor is started, because a timer shown during the start would be hidden
    // again by a later call.
    CloseAll();
    NewTowerService::Instance->StartNextFloor();
}

void TowerFloorUi::CloseAll() {
    for (const auto& panel : {timer, lost, won}) panel->Root()->SetDisplay(false);
}

}  // namespace game
