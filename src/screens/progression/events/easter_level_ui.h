#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui.h"
#include "ports/event_level_screen.h"

namespace game {

/// The countdown of the Easter and harvest levels, and the panel that ends the Easter one.
class EasterLevelUi : public engine::Component, public IEventLevelScreen {
public:
    void Describe(engine::Fields& fields) override;

    void SetTimer(float seconds) override;
    void EndLevel() override;

    engine::Handle<engine::ui::UIDocument> won, timer;

private:
    void Awake() override;
    void ReturnToTown();
    void CloseAll();

    engine::ui::Label* _timerTime = nullptr;
    int _shownSecond = -1;
};

}  // namespace game
