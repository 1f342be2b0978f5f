#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Element;
}

namespace game {

/// Draws the questions of the local stand-ins (sign-in, purchase, review, update) over everything else.
class SystemDialogView : public engine::Component {
private:
    void Awake() override;
    void Redraw();

    engine::ui::Element* _root = nullptr;
};

}  // namespace game
