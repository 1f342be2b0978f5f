#pragma once

#include "engine/core/published.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Element;
}

namespace game {

/// The panel over a fallen hero, with the button that brings them back.
class DeathUI : public engine::Component, public engine::Published<DeathUI> {
public:
    void ShowAtPosition(engine::Vec2 worldPosition);
    void Hide();

private:
    void Awake() override;
    void Resurrect();

    engine::ui::Element* _container = nullptr;
};

}  // namespace game
