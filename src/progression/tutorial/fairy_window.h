#pragma once

#include "engine/scene/component.h"

namespace game {

NAMED_ENUM(GuidedWindow, UIController, QuestsUI, ItemManagementUI, CraftUIController, SmelteryUI, TalentsUi, MapUi);

/// Marks the UI document on its object as one of the windows whose elements the guidance pointer can point at.
class FairyWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Reports the elements that the lessons ask for and the window's layout lacks.
    void Validate(engine::Problems& problems) override;

    GuidedWindow window{};
};

}  // namespace game
