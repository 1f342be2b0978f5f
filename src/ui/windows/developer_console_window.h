#pragma once

#include "ui/framework/ui_controller_base.h"

namespace game {

/// The face of the developer console: its latest output, and a line to type commands in. Debug runs only.
class DeveloperConsoleWindow : public UIControllerBase {
public:
    void ShowUiWindow() override;

private:
    void RegisterCallbacks() override;
    void Execute();
    void Redraw();
};

}  // namespace game
