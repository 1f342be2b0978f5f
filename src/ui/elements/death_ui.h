#pragma once

#include "engine/core/published.h"
#include "engine/scene/component.h"
#include "ports/death_panel.h"

namespace engine::ui {
class Element;
}

namespace game {

/// The panel over a fallen hero, with the button that brings them back.
class DeathUI : public engine::Component, public engine::Published<DeathUI>, public IDeathPanel {
public:
    using engine::Published<DeathUI>::Instance;

    void ShowAtPosition(engine::Vec2 worldPosition) override;
    void Hide() override;
    bool IsShown() override;

private:
    void Awake() override;
    void Resurrect();

    engine::ui::Element* _container = nullptr;
};

}  // namespace game
