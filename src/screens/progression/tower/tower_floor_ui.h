#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui.h"
#include "ports/tower_floor_screen.h"

namespace game {

/// The overlay of a tower floor: the time and the enemies left, then a panel that leads onward or back to town.
class TowerFloorUi : public engine::Component, public ITowerFloorScreen {
public:
    void Describe(engine::Fields& fields) override;

    void EnableTimer() override;
    void SetTimer(float seconds) override;
    void SetEnemies(int remaining) override;
    void LevelFail(int tickets, bool canEnter, int floorIndex) override;
    void LevelSuccess(int tickets, bool canEnter, int floorIndex,
                      const engine::OrderedMap<IAcquirable*, float>& rewards) override;

    engine::Handle<engine::ui::UIDocument> timer, lost, won;

private:
    void Awake() override;
    void ReturnToTown();
    void StartLevel();
    void CloseAll();

    engine::ui::Label* _timerTime = nullptr;
    engine::ui::Label* _timerEnemies = nullptr;
    int _shownSecond = -1;
};

}  // namespace game
