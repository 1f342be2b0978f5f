/*
 * Passes typed commands to the engine's console and shows what it has put out. Submitting the
 * field and clicking Run both lead to `Execute`, which redraws afterwards, as does opening the
 * window.
 */
#include "ui/windows/developer_console_window.h"

#include "engine/core/console.h"
#include "engine/ui/ui.h"

namespace game {

using namespace engine::ui;

void DeveloperConsoleWindow::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require<TextField>()->Submitted.Subscribe(this, &DeveloperConsoleWindow::Execute);
    Root->Require("Run")->OnClick(this, &DeveloperConsoleWindow::Execute);
}

void DeveloperConsoleWindow::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    Redraw();
}

void DeveloperConsoleWindow::Execute() {
    auto* field = Root->Require<TextField>();
    // A copy, taken before the field is cleared.
    const std::string line = field->Value();
    field->SetValue("");
    engine::Console::Instance->Execute(line);
    Redraw();
}

void DeveloperConsoleWindow::Redraw() {
    constexpr std::size_t LinesShown = 200;
    const std::vector<std::string>& output = engine::Console::Instance->Output();
    std::string text;
    // Starts 200 lines from the end: 250 lines begin at index 50, while 30 begin at 0, as the
    // minimum keeps the unsigned subtraction from wrapping.
    for (std::size_t i = output.size() - std::min(output.size(), LinesShown); i < output.size(); ++i)
        text += output[i] + "\n";
    auto* label = Root->Require<Label>("Output");
    label->SetText(text);
    Root->Require<ScrollView>()->SetOffset(label->Size());
    Root->Require<TextField>()->Focus();
}

}  // namespace game
