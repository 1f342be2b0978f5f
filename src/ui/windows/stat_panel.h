#pragma once

#include "foundation/scenes/preseter.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

/// The window that lists the hero's stats, and follows them while it is open.
class StatPanel : public UIControllerBase, public IPreseter {
public:
    void CustomAwake() override;
    void ShowUiWindow() override;

private:
    void RegisterCallbacks() override;
    void UpdateStats();

    engine::ui::Element* _primaryStats = nullptr;
    engine::ui::Element* _secondaryStats = nullptr;
};

}  // namespace game
